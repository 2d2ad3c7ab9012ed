#pragma once
// The console report of the benchmarks, keeping each benchmark's times per iteration (one for
// each repetition) so that a benchmark can print the ratio of two of them at the end: of their
// medians, which a passing load on the machine moves least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class Informe : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& corridas) override {
        for (const Run& r : corridas)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                tiempos_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)]
                    .push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(corridas);
    }

    // The time of `a` over that of `b` (a benchmark with arguments named "BM_Nombre/arg"); 0 when
    // either did not run.
    double Proporcion(const std::string& a, const std::string& b) const {
        auto ta = tiempos_.find(a);
        auto tb = tiempos_.find(b);
        if (ta == tiempos_.end() || tb == tiempos_.end()) return 0;
        const double mb = Mediana(tb->second);
        return mb <= 0 ? 0 : Mediana(ta->second) / mb;
    }

  private:
    static double Mediana(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> tiempos_;
};

// The time per unit of work (a line, a note) among a benchmark's counters.
inline void PorUnidad(benchmark::State& state, const char* nombre, double unidades) {
    state.counters[nombre] = benchmark::Counter(
        unidades, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the benchmarks the command line names into `informe`; false on an unknown argument.
inline bool CorreBenchmarks(int argc, char** argv, Informe& informe) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return true;
}

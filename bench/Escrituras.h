#pragma once
// What the process wrote while a benchmark's work ran, from the kernel's counts in /proc/self/io:
// - `wchar`: the bytes handed to write calls, wherever they went (the database's log, a temporary
//   file deleted before any of it reached the disk). The figure a save is judged by: it counts
//   every byte the process asked to write, the same on any disk and whatever the page cache holds.
// - `write_bytes`: the bytes the kernel accounted to the storage layer when it dirtied their pages;
//   a page written again while still dirty counts once, so it understates a file rewritten in place.
// - `syscw`: the write calls.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

struct Escrituras {
    double wchar = 0;
    double bytes = 0;
    double llamadas = 0;
};

inline Escrituras LeeEscrituras() {
    Escrituras e;
    std::FILE* f = std::fopen("/proc/self/io", "r");
    if (!f) return e;
    char campo[64];
    long long valor = 0;
    while (std::fscanf(f, "%63[^:]: %lld\n", campo, &valor) == 2) {
        if (std::strcmp(campo, "wchar") == 0) e.wchar = static_cast<double>(valor);
        if (std::strcmp(campo, "write_bytes") == 0) e.bytes = static_cast<double>(valor);
        if (std::strcmp(campo, "syscw") == 0) e.llamadas = static_cast<double>(valor);
    }
    std::fclose(f);
    return e;
}

// The database's log moved into its file and emptied, outside the timed part: otherwise the commit
// that takes the log past SQLite's thousand pages also writes the pages into the database file,
// a few megabytes that fall on the save or on the direct writes as it happens.
inline void VaciaLog(const std::string& archivo) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(archivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(db);
}

// The writes of the timed parts of a benchmark's iterations, per iteration.
class MedidorEscrituras {
  public:
    void Empieza() { inicio_ = LeeEscrituras(); }
    void Termina() {
        const Escrituras fin = LeeEscrituras();
        suma_.wchar += fin.wchar - inicio_.wchar;
        suma_.bytes += fin.bytes - inicio_.bytes;
        suma_.llamadas += fin.llamadas - inicio_.llamadas;
        ++veces_;
    }
    Escrituras PorVez() const {
        if (veces_ == 0) return {};
        return {suma_.wchar / veces_, suma_.bytes / veces_, suma_.llamadas / veces_};
    }

  private:
    Escrituras inicio_;
    Escrituras suma_;
    long veces_ = 0;
};

// The writes per iteration of each run (repetition) of each benchmark by name ("BM_Nombre/arg").
inline std::map<std::string, std::vector<Escrituras>>& EscriturasPorBenchmark() {
    static std::map<std::string, std::vector<Escrituras>> m;
    return m;
}

// The median of each count over a benchmark's runs: a run whose commit also moved the log into the
// database (SQLite's checkpoint, every thousand pages) writes more than the others.
inline Escrituras MedianaDeEscrituras(const std::vector<Escrituras>& corridas) {
    const auto mediana = [&](double Escrituras::*campo) {
        std::vector<double> v;
        for (const Escrituras& e : corridas) v.push_back(e.*campo);
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    return {mediana(&Escrituras::wchar), mediana(&Escrituras::bytes), mediana(&Escrituras::llamadas)};
}

// Keeps a benchmark's writes for the summary and shows them among its counters, in megabytes.
inline void AnotaEscrituras(benchmark::State& state, const std::string& nombre, const MedidorEscrituras& m) {
    const Escrituras e = m.PorVez();
    EscriturasPorBenchmark()[nombre].push_back(e);
    state.counters["MB_wchar"] = e.wchar / 1e6;
    state.counters["MB_write_bytes"] = e.bytes / 1e6;
    state.counters["escrituras"] = e.llamadas;
}

// One line of the summary: the save's writes beside the direct writes', medians over the runs.
inline void ImprimeEscrituras(const char* que, const std::string& grabacion, const std::string& directo) {
    const auto& m = EscriturasPorBenchmark();
    auto eg = m.find(grabacion);
    auto ed = m.find(directo);
    if (eg == m.end() || ed == m.end()) return;
    const Escrituras g = MedianaDeEscrituras(eg->second);
    const Escrituras d = MedianaDeEscrituras(ed->second);
    std::printf(
        "  %s: escribió %.2f MB en %.0f llamadas (write_bytes %.2f MB); SQLite directo %.2f MB en %.0f "
        "(write_bytes %.2f MB); proporción %.2f\n",
        que, g.wchar / 1e6, g.llamadas, g.bytes / 1e6, d.wchar / 1e6, d.llamadas, d.bytes / 1e6,
        d.wchar > 0 ? g.wchar / d.wchar : 0);
}

// The summary's lines of a save benchmark at each of its sizes (`unidad`: "órdenes", "remitos").
template <size_t N>
inline void ImprimeEscriturasDeGrabacion(const std::string& grabacion, const int (&tamanos)[N],
                                         const char* unidad) {
    std::printf(
        "Bytes escritos por grabación (wchar de /proc/self/io; objetivo: 2 veces lo directo o menos):\n");
    for (const int t : tamanos) {
        const std::string arg = "/" + std::to_string(t);
        const std::string que = std::to_string(t) + " " + unidad;
        ImprimeEscrituras(que.c_str(), grabacion + arg, "BM_SqliteDirecto" + arg);
    }
}

#pragma once
// The library's report runner.
#include <QString>

namespace Dovrant2 {

class Reportes {
  public:
    // Where report files are found; until set, the program folder.
    void CarpetaReportes(const QString& carpeta) { carpeta_ = carpeta; }
    QString CarpetaReportes() const;

  private:
    QString carpeta_;
};

}  // namespace Dovrant2

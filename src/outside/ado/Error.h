#pragma once
// A provider error and the connection's collection of them. The program reads the collection
// after an action statement to learn whether it failed.
#include <QString>
#include <vector>

namespace ado {

struct Error {
    long Number = 0;
    QString Description;
    long NativeError = 0;
    QString SQLState;
    QString Source;
};

class Errors {
  public:
    long Count() const { return static_cast<long>(items_.size()); }
    // Zero-based, as the program indexes it; out of range raises error 3265.
    const Error& Item(long index) const;
    const Error& operator[](long index) const { return Item(index); }
    void Clear() { items_.clear(); }
    void Add(const Error& e) { items_.push_back(e); }
    void Fija(std::vector<Error> e) { items_ = std::move(e); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<Error> items_;
};

// Native error numbers of SQL Server that the program tests, which every engine reports alike.
namespace nativo {
constexpr long ClaveDuplicada = 2627;       // duplicate key
constexpr long ConflictoRestriccion = 547;  // foreign key or check
constexpr long Truncado = 8152;             // string or binary data would be truncated
constexpr long NoPermiteNulos = 515;
constexpr long SintaxisIncorrecta = 102;
constexpr long ObjetoInvalido = 208;
constexpr long ColumnaInvalida = 207;
constexpr long BaseInexistente = 4060;
constexpr long SinTransaccion = 3903;     // ROLLBACK/COMMIT without BEGIN
constexpr long MensajeDeUsuario = 50000;  // RAISERROR with a message text
}  // namespace nativo

}  // namespace ado

#pragma once
// The program's procedures react to run-time errors by number, as the family's code always has:
// an error carries number, description and source, and handlers pass it to an error dialog.
#include <QString>
#include <exception>
#include <string>

namespace plataforma {

// What an error handler receives: the failing operation's number, description and source.
struct ErrObj {
    long Number = 0;
    QString Description;
    QString Source;
};

// Raised by the platform layer (and by the program itself) for a run-time error.
class RuntimeError : public std::exception {
  public:
    explicit RuntimeError(ErrObj e) : err_(std::move(e)), what_(err_.Description.toStdString()) {}
    RuntimeError(long number, const QString& description, const QString& source = QString())
        : RuntimeError(ErrObj{number, description, source}) {}
    const ErrObj& Err() const { return err_; }
    long Number() const { return err_.Number; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    ErrObj err_;
    std::string what_;
};

// Error numbers the program tests by value.
namespace errnum {
constexpr long InvalidProcedureCall = 5;
constexpr long ObjectNotSet = 91;
constexpr long FileNotFound = 53;
constexpr long PathNotFound = 76;
constexpr long ControlArrayElementMissing = 340;  // control array element does not exist
constexpr long ObjectAlreadyLoaded = 360;         // object already loaded (a control array index in use)
constexpr long NotAllowedInState = 3219;      // operation not allowed in the object's current state
constexpr long ConnectionClosed = 3704;       // operation not allowed when the object is closed
constexpr long ConnectionAlreadyOpen = 3705;  // operation not allowed when the object is open
constexpr long ConnectionUnusable = 3709;     // the connection cannot be used to perform this operation
constexpr long ItemNotFound = 3265;           // item cannot be found in the collection
constexpr long BofOrEof = 3021;               // either BOF or EOF is true
constexpr long EFail = static_cast<long>(0x80004005);
constexpr long ErrorsInCommand = static_cast<long>(0x80040E14);
constexpr long IntegrityViolation = static_cast<long>(0x80040E2F);
constexpr long DataOverflow = static_cast<long>(0x80040E57);
constexpr long Timeout = static_cast<long>(0x80040E31);
constexpr long NoSuchTable = static_cast<long>(0x80040E37);
}  // namespace errnum

}  // namespace plataforma

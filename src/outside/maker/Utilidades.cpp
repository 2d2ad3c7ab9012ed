#include "outside/maker/Utilidades.h"

#include "outside/maker/DialogoError.h"
#include "outside/maker/Sistema.h"
#include "outside/platform/Plataforma.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <limits>

namespace Dovrant2 {

QString Utilidades::AgregaBarra(const QString& Carpeta) {
    if (Carpeta.isEmpty() || Carpeta.endsWith(plataforma::Separador())) return Carpeta;
    return Carpeta + plataforma::Separador();
}

QString Utilidades::AjustaAncho(const QString& Texto, int Largo) {
    if (Largo <= 0) return QString();
    return Texto.left(Largo).leftJustified(Largo, ' ');
}

QString Utilidades::AlineaDerecha(const QString& Texto, int Largo) {
    return Texto.rightJustified(Largo, ' ');
}

QString Utilidades::CampoATexto(const ado::Variant& Valor) {
    return Valor.ToText();
}

QString Utilidades::ValorATexto(const ado::Variant& Valor) {
    return Valor.ToText();
}

ado::Currency Utilidades::TextoAMoneda(const QString& Texto) {
    // Exact within the range of money; beyond it the conversion raises the overflow error.
    return ado::Variant(Texto).ToCurrency();
}

int32_t Utilidades::TextoAEntero(const QString& Texto) {
    const double n = std::nearbyint(ado::NumeroInicial(Texto));
    if (!(n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(n);
}

double Utilidades::TextoADoble(const QString& Texto) {
    return ado::NumeroInicial(Texto);
}

bool Utilidades::EsNumero(const ado::Variant& Valor) {
    if (Valor.IsNumber()) return true;
    if (Valor.tipo() != ado::Variant::Tipo::Text) return false;
    static const QRegularExpression numero(R"(^\s*[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?\s*$)");
    return numero.match(Valor.ToText()).hasMatch();
}

int32_t Utilidades::CuentaPalabras(const QString& Texto) {
    return static_cast<int32_t>(Texto.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts).size());
}

QString Utilidades::QuitaCaracteres(const QString& Texto, const QString& Caracter1, const QString& Caracter2,
                                    const QString& Caracter3) {
    QString r = Texto;
    for (const QString* c : {&Caracter1, &Caracter2, &Caracter3})
        if (!c->isEmpty()) r.remove(*c, Qt::CaseSensitive);
    return r;
}

QString Utilidades::ReemplazaTexto(const QString& Texto, const QString& Buscar, const QString& Reemplazo) {
    if (Buscar.isEmpty()) return Texto;
    return QString(Texto).replace(Buscar, Reemplazo, Qt::CaseSensitive);
}

QString Utilidades::ReemplazaCadena(const QString& Texto, const QString& Buscar, const QString& Reemplazo) {
    if (Buscar.isEmpty()) return Texto;
    return QString(Texto).replace(Buscar, Reemplazo, Qt::CaseInsensitive);
}

bool Utilidades::EstaEnLista(const ado::Variant& Valor, const std::vector<ado::Variant>& Lista) {
    for (const ado::Variant& e : Lista) {
        if (Valor.IsNumber() && e.IsNumber()) {
            if (Valor == e) return true;
        } else if (!Valor.IsNull() && !e.IsNull() &&
                   QString::compare(Valor.ToText(), e.ToText(), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString Utilidades::NormalizaCodigo(const QString& Texto) {
    return QuitaCaracteres(Texto, "'", "\"").trimmed();
}

// The scrambling is obfuscation, not protection: it keeps a value from being read at a glance in
// a file, nothing more, and it needs no key. The text's UTF-8 bytes are chained, each one mixed
// with the scrambled byte before it (the first with the byte count), and written as hex digits.
QString Utilidades::Encripta(const QString& Texto) {
    const QByteArray bytes = Texto.toUtf8();
    QByteArray mezcla(bytes.size(), '\0');
    auto previo = static_cast<unsigned char>(bytes.size() & 0xFF);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        previo = static_cast<unsigned char>(bytes[i]) ^ previo;
        mezcla[i] = static_cast<char>(previo);
    }
    return QString::fromLatin1(mezcla.toHex().toUpper());
}

QString Utilidades::Desencripta(const QString& Texto) {
    static const QRegularExpression hex("^(?:[0-9A-F]{2})*$");
    if (!hex.match(Texto).hasMatch()) return Texto;
    const QByteArray mezcla = QByteArray::fromHex(Texto.toLatin1());
    QByteArray bytes(mezcla.size(), '\0');
    auto previo = static_cast<unsigned char>(mezcla.size() & 0xFF);
    for (qsizetype i = 0; i < mezcla.size(); ++i) {
        const auto actual = static_cast<unsigned char>(mezcla[i]);
        bytes[i] = static_cast<char>(actual ^ previo);
        previo = actual;
    }
    return QString::fromUtf8(bytes);
}

void Utilidades::PreparaFormulario(QWidget* Formulario, int) {
    if (!Formulario || Formulario->isVisible()) return;
    QRect marco;
    if (QWidget* padre = Formulario->parentWidget())
        marco = padre->window()->geometry();
    else if (QScreen* pantalla = QGuiApplication::primaryScreen())
        marco = pantalla->availableGeometry();
    if (marco.isValid()) Formulario->move(marco.center() - Formulario->rect().center());
}

void Utilidades::FinalizaFormulario(QWidget*, const QString&) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

int Utilidades::TrataError(const plataforma::ErrObj& Error, std::optional<int> Botones,
                           std::optional<QString> Rutina) {
    return AvisaError(Error, Botones, Rutina, QStringLiteral(" Aviso al operador!!! "),
                      AgregaBarra(Sistema::CarpetaSistema()) + kArchivoErrores);
}

}  // namespace Dovrant2

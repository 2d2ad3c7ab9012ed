// The lists in which lots, serials and positions travel between the dialogs, the grids and stock
// posting: "|A1|B2|C3|", an opening bar and every entry followed by one. Readers are lenient about
// blanks around the list and a missing opening bar; each one says what it does with a last entry
// that has no closing bar.
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "outside/platform/Textos.h"
#include "vouchers/ClsCmnCptes.h"

#include <functional>

using Dovrant2::Utilidades;

namespace {

using textos::IgualesRecortados;

const QChar kBarra = u'|';
const QChar kMarca = QChar(0xFF);  // Chr(255): the end of an entry in a marked list

// The shared scan: the list trimmed and without its opening bar, each entry handed over as it
// stands, up to the last closing bar. Returns what is left after that bar when it is not blank
// (a last entry without its closing bar).
QString Recorre(const QString& lista, const std::function<void(const QString&)>& entrada) {
    QString resto = lista.trimmed();
    if (resto.startsWith(kBarra)) resto.remove(0, 1);
    for (long p = resto.indexOf(kBarra); p >= 0; p = resto.indexOf(kBarra)) {
        entrada(resto.left(p));
        resto = resto.mid(p + 1);
        if (resto.trimmed().isEmpty()) return QString();
    }
    return resto;
}

}  // namespace

long ClsCmnCptes::DescomponeSerieLote(const QString& Serie_Lote, std::vector<QString>& arreglo) {
    arreglo.assign(1, QString());
    QString lista = Serie_Lote.trimmed();
    if (!lista.contains(kBarra)) {
        // A single value without bars is a list of one entry.
        if (!lista.isEmpty()) arreglo = {lista, QString()};
        return static_cast<long>(arreglo.size()) - 1;
    }
    if (lista.size() > 1 && !lista.endsWith(kBarra)) lista += kBarra;
    Recorre(lista, [&](const QString& e) {
        arreglo.back() = e.trimmed();
        arreglo.emplace_back();
    });
    return static_cast<long>(arreglo.size()) - 1;
}

QChar ClsCmnCptes::SeparadorEnEntrada(const QString& Entrada) {
    for (const QChar c : Entrada)
        if (c == kBarra || c == kMarca) return c;
    return QChar();
}

QString ClsCmnCptes::NombreDeSeparador(QChar Separador) {
    if (Separador == kMarca) return QStringLiteral("\"%1\" (código 255)").arg(Separador);
    return u'"' + QString(Separador) + u'"';
}

std::optional<QChar> ClsCmnCptes::ControlEnEntrada(const QString& Entrada) {
    // Blanks and line ends around the entry are trimmed away before it is kept (a cell copied from
    // a sheet ends with one). The character 0 is one of them, so "none" is told apart from it.
    for (const QChar c : Entrada.trimmed())
        if (c.category() == QChar::Other_Control) return c;
    return std::nullopt;
}

QString ClsCmnCptes::NombreDeControl(QChar Control) {
    const ushort codigo = Control.unicode();
    const QString nombre = codigo == 9    ? QStringLiteral("tabulación, ")
                           : codigo == 10 ? QStringLiteral("salto de línea, ")
                           : codigo == 13 ? QStringLiteral("retorno de carro, ")
                                          : QString();
    return nombre + QStringLiteral("código %1").arg(codigo);
}

QString ClsCmnCptes::MuestraControles(const QString& Texto) {
    QString v;
    v.reserve(Texto.size());
    for (const QChar c : Texto) {
        if (c.category() != QChar::Other_Control)
            v += c;
        else if (c.unicode() < 0x20)
            v += QChar(0x2400 + c.unicode());
        else
            v += QChar(0x2421);
    }
    return v;
}

QString ClsCmnCptes::QuitaControles(const QString& Lista) {
    QString r;
    r.reserve(Lista.size());
    for (const QChar c : Lista)
        if (c.category() != QChar::Other_Control) r += c;
    return r;
}

std::vector<QString> ClsCmnCptes::EntradasAnteriores(const QString& Lista) {
    std::vector<QString> entradas;
    if (QString(Lista).remove(kBarra).trimmed().isEmpty()) return entradas;
    QString fuente = Lista.trimmed();
    for (int i = 0; i < 2 && fuente.startsWith(kBarra); ++i) fuente.remove(0, 1);
    while (fuente.contains(kBarra)) {
        const qsizetype barra = fuente.indexOf(kBarra);
        entradas.push_back(fuente.left(barra));
        fuente = fuente.mid(barra + 1);
        if (fuente.trimmed().isEmpty()) break;
    }
    if (!fuente.trimmed().isEmpty()) entradas.push_back(fuente);
    return entradas;
}

QString ClsCmnCptes::LotesSinSeries(const QString& Lista) {
    if (!Lista.contains(kMarca)) return Lista;
    QString r;
    r.reserve(Lista.size());
    bool unida = false;
    for (const QChar c : Lista) {
        if (c == kBarra) unida = false;
        if (c == kMarca) unida = true;
        if (!unida) r += c;
    }
    return r;
}

void ClsCmnCptes::LeeEntradaMarcada(const QString& Entrada, bool DeSeries, QString& Lote, QString& Serie) {
    Lote.clear();
    Serie.clear();
    QString e = Entrada;
    // The end mark of the marked form, blanks around it aside.
    const QString recortada = e.trimmed();
    if (recortada.endsWith(kMarca)) e = e.left(e.lastIndexOf(kMarca)) + e.mid(e.lastIndexOf(kMarca) + 1);
    const long p = e.indexOf(kMarca);
    if (p < 0) {
        (DeSeries ? Serie : Lote) = e;
        return;
    }
    // A lot joined to its serial; a further mark is no character of either.
    Lote = e.left(p);
    Serie = e.mid(p + 1).remove(kMarca);
}

int32_t ClsCmnCptes::Cantidad_Series_Lotes(const QString& Pipes) {
    if (Pipes.isEmpty()) return 0;
    std::vector<QString> entradas;
    return static_cast<int32_t>(DescomponeSerieLote(Pipes, entradas));
}

int32_t ClsCmnCptes::Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes,
                                         bool SinConsolidar) {
    std::vector<QString> series;
    std::vector<QString> lotes;
    DescomponeSerieLote(PipeSeries, series);
    DescomponeSerieLote(PIPELotes, lotes);
    // With serials the lots play no part in the count; without them the lots count alone.
    if (!PipeSeries.isEmpty())
        lotes.assign(series.size(), QString());
    else if (!PIPELotes.isEmpty())
        series.assign(lotes.size(), QString());
    if (SinConsolidar) return static_cast<int32_t>(series.size()) - 1;

    std::vector<QString> claves;
    for (size_t i = 0; i < series.size(); ++i) {
        const QString clave = series[i].trimmed() + kBarra + lotes[i].trimmed();
        if (Utilidades::QuitaCaracteres(clave, QString(kBarra)).trimmed().isEmpty()) continue;
        bool vista = false;
        for (const QString& c : claves) vista = vista || c.compare(clave, Qt::CaseInsensitive) == 0;
        if (!vista) claves.push_back(clave);
    }
    return static_cast<int32_t>(claves.size());
}

QString ClsCmnCptes::ExtraeSerieLote(const QString& Serie_Lote, int16_t QuePosicion) {
    QString lista = Serie_Lote;
    if (!lista.isEmpty() && !lista.contains(kBarra)) lista += kBarra;
    QString hallada;
    int16_t n = 0;
    // A last entry without its closing bar is never returned.
    Recorre(lista, [&](const QString& e) {
        if (++n == QuePosicion) hallada = e;
    });
    return hallada;
}

int32_t ClsCmnCptes::Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote) {
    QString lista = PipeSeriesLotes.trimmed();
    if (lista.startsWith(kBarra)) lista.remove(0, 1);
    if (!lista.contains(kBarra)) return 0;
    int32_t n = 0;
    int32_t hallada = 0;
    const QString resto = Recorre(PipeSeriesLotes, [&](const QString& e) {
        ++n;
        if (hallada == 0 && IgualesRecortados(e, QueSerieLote)) hallada = n;
    });
    // A last entry without its closing bar is an entry all the same.
    if (!resto.isEmpty()) {
        ++n;
        if (hallada == 0 && IgualesRecortados(resto, QueSerieLote)) hallada = n;
    }
    return hallada != 0 ? hallada : n + 1;
}

long ClsCmnCptes::DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                                 std::vector<QString>& ArrPosiciones,
                                                 std::vector<QString>& ArrCantidades,
                                                 std::vector<QString>& ArrLote) {
    ArrPosiciones.assign(1, QString());
    ArrCantidades.assign(1, QString());
    ArrLote.assign(1, QString());
    long cuantas = 0;
    // A text without any bar holds no position entry; a last entry without its closing bar counts.
    if (Posicion_Lote.contains(kBarra)) cuantas = DescomponeSerieLote(Posicion_Lote, ArrPosiciones);
    for (long i = 0; i < cuantas; ++i) {
        QString& entrada = ArrPosiciones[static_cast<size_t>(i)];
        const long estrella = entrada.indexOf(u'*');
        // An entry without a star is a position without a quantity.
        ArrCantidades.back() = estrella >= 0 ? entrada.mid(estrella + 1) : QString();
        if (estrella >= 0) entrada = entrada.left(estrella);
        ArrCantidades.emplace_back();
    }
    DescomponeSerieLote(PIPELotes, ArrLote);
    return cuantas;
}

QString ClsCmnCptes::StrSerieLote(const QString& Serie_Lote) {
    std::vector<QString> vistas;
    Recorre(Serie_Lote, [&](const QString& e) {
        const QString entrada = e.trimmed();
        if (entrada.isEmpty()) return;
        for (const QString& v : vistas)
            if (IgualesRecortados(v, entrada)) return;
        vistas.push_back(entrada);
    });
    QString texto;
    for (const QString& v : vistas) texto += u' ' + v;
    return texto;
}

QString ClsCmnCptes::ExtraeSerieLoteConValor(QString& Serie, QString& Lote) {
    Lote.remove(kMarca);
    Serie.remove(kMarca);
    std::vector<QString> lotes;
    std::vector<QString> valores;
    DescomponeSerieLote(Lote, lotes);
    DescomponeSerieLote(Serie, valores);
    for (size_t i = 0; i < valores.size(); ++i) {
        if (Utilidades::TextoAMoneda(valores[i].trimmed()) > ado::Currency()) {
            if (i >= lotes.size())
                throw plataforma::RuntimeError(9, QStringLiteral("Subscript out of range"),
                                               QStringLiteral("ClsCmnCptes"));
            return lotes[i];
        }
    }
    return QString();
}

QString ClsCmnCptes::InsertaCHR255(const QString& iPipe) {
    QString resto = iPipe.mid(1);
    return kBarra + resto.replace(kBarra, QString(kMarca) + kBarra);
}

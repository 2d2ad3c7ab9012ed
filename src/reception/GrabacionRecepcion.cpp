// The checks before saving, the save of a reception and the save command with its renumbering.
#include "db/Instancias.h"
#include "dialogs/Renumeracion.h"
#include "outside/ado/Error.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/EncabezadoReporte.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/FaltantesRecepcion.h"
#include "reception/SentenciasGrabacion.h"
#include "reception/SentenciasRecepcion.h"
#include "session/ManejoErrores.h"
#include "session/TransaccionLote.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/SeriesUnicas.h"
#include "vouchers/Stock.h"
#include "vouchers/ast.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace recepcion {

using Dovrant2::Utilidades;

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al operador");

// A save tries the proposed number and at most this many further numbers after duplicates.
constexpr int kReintentosPorDuplicado = 20;

// "000100000103R" as the operator reads it: "0001-00000103-R".
QString NumeroConGuiones(const QString& Numero) {
    return Dovrant2::NumeroReporte(Numero.trimmed());
}

// The progress board is closed however the save ends.
class CartelCerrado {
  public:
    explicit CartelCerrado(PuertoRecepcion& p) : p_(p) {}
    ~CartelCerrado() { p_.CartelCerrar(); }
    CartelCerrado(const CartelCerrado&) = delete;
    CartelCerrado& operator=(const CartelCerrado&) = delete;

  private:
    PuertoRecepcion& p_;
};

// Point of sale and number numeric, 13 characters with the letter, and the operator's yes; false
// (after telling why, unless the operator said no) otherwise.
bool NumeroYConfirmacion(PuertoRecepcion& p, const CabeceraRecepcion& cab) {
    if (!Utilidades::EsNumero(ado::Variant(cab.Sucursal))) {
        p.MsgBox(QStringLiteral("EL CAMPO SUCURSAL DEBE SER NUMERICO"), operador::vbOKOnly, QString());
        return false;
    }
    if (!Utilidades::EsNumero(ado::Variant(cab.Numero))) {
        p.MsgBox(QStringLiteral("EL CAMPO NUMERO DEBE SER NUMERICO"), operador::vbOKOnly, QString());
        return false;
    }
    if (cab.SucNroLetra().size() != 13) {
        p.MsgBox(QStringLiteral("ERROR EN FORMATO DE LA NUMERACION, DEBE SER: SsssNnnnnnnnL\r\n"
                                "4 digitos para Sucursal, 8 para Numero y 1 para Letra"),
                 operador::vbInformation, QStringLiteral("Aviso al Operador"));
        return false;
    }
    return p.MsgBox(QStringLiteral("¿Está seguro que desea Grabar la IR (Informe de Recepción): ") +
                        cab.Sucursal + "-" + cab.Numero + "-" + cab.Letra + " ?",
                    operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
                    QStringLiteral("ATENCIÓN")) == operador::vbYes;
}

// Runs the batch in its transaction. A failure leaves its error row, after the rollback, and only
// then (the transaction no longer holding anything) reaches the operator: a number taken meanwhile
// silently, for the caller to renumber.
void CorreRecepcion(PuertoRecepcion& p, TransaccionLote& transaccion, EstadoIngresorio& e) {
    p.CartelInicio(QStringLiteral("Grabando Datos"), false);
    p.CartelMostrar(QStringLiteral("Grabando Datos"), QStringLiteral("Espere Por Favor"), QString());
    const bool grabada = transaccion.Confirma();
    p.CartelCerrar();
    if (grabada) return;
    e.HuboError = true;
    e.NumeroDuplicado = transaccion.InformaFallo(
        {ReglaDeFallo::DelPrimerError(), {ado::nativo::ClaveDuplicada}, [&p](const ResultadoLote& r) {
             p.MsgBox(r.Descripcion, operador::vbCritical, kAvisoOperador);
         }});
}

// The article lines of the per-voucher grid, each with the number of its note, in grid order, until
// `Linea` says to stop (false).
bool RecorreLineas(const controles::FlexGrid& g, const std::function<bool(long, const QString&)>& Linea) {
    QString remito;
    for (long r = 1; r < g.Rows(); ++r) {
        const QString tipo = g.TextMatrix(r, col::Tipo).trimmed();
        if (tipo.compare(QLatin1String("CPTE"), Qt::CaseInsensitive) == 0)
            remito = g.TextMatrix(r, col::Numero);
        if (tipo.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 && !Linea(r, remito)) return false;
    }
    return true;
}

// The first line of a note in the per-voucher grid whose article the master does not hold, after
// telling the operator which: its row can say nothing of how to receive it, so the save would post
// none of its units and still mark it received. The note stays pending until the article exists.
bool ArticulosEnElMaestro(PuertoRecepcion& p, const controles::FlexGrid& g) {
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo).trimmed().compare(QLatin1String("CPTE"), Qt::CaseInsensitive) != 0)
            continue;
        const QString tc = g.TextMatrix(r, col::TC);
        const QString numero = g.TextMatrix(r, col::Numero).trimmed();
        ado::Recordset rs;
        QString sql = ConsultaArticulosSinMaestro(tc, numero);
        gDB->AbrirRecordset(sql, rs);
        if (rs.State() == ado::adStateClosed) return false;
        if (rs.EOF()) {
            gDB->CierraRecordset(rs);
            continue;
        }
        const QString articulo = Utilidades::CampoATexto(rs(QStringLiteral("IdArticulo")).Value()).trimmed();
        const QString descripcion =
            Utilidades::CampoATexto(rs(QStringLiteral("Descripcion")).Value()).trimmed();
        gDB->CierraRecordset(rs);
        p.MsgBox(
            QStringLiteral("El remito %1 %2 trae el artículo %3, que no está en el maestro de artículos: no "
                           "se lo puede recepcionar.\r\nQuite el remito de esta recepción.")
                .arg(tc.trimmed(), NumeroConGuiones(numero),
                     descripcion.isEmpty() ? articulo : articulo + QStringLiteral(" - ") + descripcion),
            operador::vbOKOnly | operador::vbExclamation, kAvisoOperador);
        return false;
    }
    return true;
}

// The first entry a line's dialogs give (a lot, a serial, an expiry date) that holds a control
// character, as another program may have written it into its note, after telling the operator which
// note, line and entry, the grid left on the line's received quantity: typed again, the dialogs ask
// the entry anew. The engine refuses the character 0, and none of them prints or can be typed to
// find the goods. What no dialog gives goes without them (ArmadoRecepcion).
bool ListasSinControles(PuertoRecepcion& p, controles::FlexGrid& g) {
    QString tc;
    QString numero;
    for (long r = 1; r < g.Rows(); ++r) {
        const QString tipo = g.TextMatrix(r, col::Tipo).trimmed();
        if (tipo.compare(QLatin1String("CPTE"), Qt::CaseInsensitive) == 0) {
            tc = g.TextMatrix(r, col::TC).trimmed();
            numero = g.TextMatrix(r, col::Numero).trimmed();
        }
        if (tipo.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0 ||
            !(CantidadDeCelda(g.TextMatrix(r, col::Cantidad)) > ado::Currency()))
            continue;
        const auto bandera = [&](long c) { return ConvierteBooleano(g.TextMatrix(r, c).trimmed(), false); };
        const bool lotes = bandera(col::PideLote);
        const bool series = bandera(col::PideSerie);
        const bool vencimiento = bandera(col::Perecedero) && !lotes;
        if (!lotes && !series && !vencimiento) continue;
        std::vector<QString> l;
        std::vector<QString> s;
        const long nl = ClsCmnCptes::DescomponeSerieLote(g.TextMatrix(r, col::NroLote), l);
        const long ns = ClsCmnCptes::DescomponeSerieLote(g.TextMatrix(r, col::NroSerie), s);
        const QString articulo = g.TextMatrix(r, col::Codigo).trimmed();
        const QString descripcion = g.TextMatrix(r, col::Descripcion).trimmed();
        for (long i = 0; i < std::max(nl, ns); ++i) {
            // Each part in the column the dialog shows it in, read as the posting reads it.
            QString lote;
            QString suya;
            QString suyo;
            QString serie;
            if (i < nl) ClsCmnCptes::LeeEntradaMarcada(l[static_cast<size_t>(i)], false, lote, suya);
            if (i < ns) ClsCmnCptes::LeeEntradaMarcada(s[static_cast<size_t>(i)], true, suyo, serie);
            const auto vacia = [](const QString& t) { return t.trimmed().isEmpty() || t.trimmed() == "-"; };
            const QString fila = QStringLiteral(" de la fila %1").arg(i + 1);
            const struct {
                bool pedida;
                QString texto;
                QString nombre;
                QString remedio;
            } partes[] = {
                {lotes || vencimiento, vacia(lote) ? suyo : lote,
                 vencimiento ? QStringLiteral("el vencimiento") : QStringLiteral("el lote") + fila,
                 vencimiento ? QStringLiteral("la fecha de vencimiento")
                             : QStringLiteral("escriba el lote sin ese carácter")},
                {series, vacia(serie) ? suya : serie, QStringLiteral("la serie") + fila,
                 QStringLiteral("escriba la serie sin ese carácter")},
            };
            for (const auto& parte : partes) {
                const std::optional<QChar> control = ClsCmnCptes::ControlEnEntrada(parte.texto);
                if (!parte.pedida || !control) continue;
                p.MsgBox(QStringLiteral(
                             "El remito %1 %2 trae en el artículo %3 %4 (%5), que contiene un carácter de "
                             "control (%6) y no se puede grabar.\r\nIngrese otra vez la cantidad recibida "
                             "del artículo y %7.")
                             .arg(tc, NumeroConGuiones(numero),
                                  descripcion.isEmpty() ? articulo
                                                        : articulo + QStringLiteral(" - ") + descripcion,
                                  parte.nombre, ClsCmnCptes::MuestraControles(parte.texto.trimmed()),
                                  ClsCmnCptes::NombreDeControl(*control), parte.remedio),
                         operador::vbOKOnly | operador::vbExclamation, kAvisoOperador);
                g.SetRow(r);
                g.SetCol(col::Cantidad);
                return false;
            }
        }
    }
    return true;
}

// The first serial the reception would take in twice: one another line of the same save already
// takes, or one a deposit already holds (a serial is one unit, in one deposit); after telling the
// operator which serial of which line, and which deposit holds it.
bool SeriesNuevas(PuertoRecepcion& p, const controles::FlexGrid& g, ClsCmnCptes& listas,
                  const QString& Deposito) {
    struct Serie {
        QString articulo, serie, linea;
    };
    std::vector<Serie> series;
    std::vector<series::MovimientoSerie> entran;
    const QString deposito = Utilidades::AlineaDerecha(Deposito.trimmed(), 4);
    const bool distintas = RecorreLineas(g, [&](long r, const QString& remito) {
        const ado::Currency recibida = CantidadDeCelda(g.TextMatrix(r, col::Cantidad));
        if (!(recibida > ado::Currency())) return true;
        // The grid's second list is always the serial dialog's, a size line's too (its sizes'
        // quantities stay on its note's line).
        const bool talles = EsTalleDeFila(g.TextMatrix(r, col::PideTalle));
        std::vector<QString> lista;
        listas.DescomponeSerieLote(g.TextMatrix(r, col::NroSerie), lista);
        const QString articulo = g.TextMatrix(r, col::Codigo).trimmed();
        const QString linea =
            QStringLiteral("del artículo %1 - %2 del remito %3")
                .arg(articulo, g.TextMatrix(r, col::Descripcion).trimmed(), remito.trimmed());
        for (const QString& entrada : lista) {
            // A list another program wrote in the marked form names its serials without the marks.
            QString lote;
            QString e;
            ClsCmnCptes::LeeEntradaMarcada(entrada, true, lote, e);
            e = e.trimmed();
            if (e.isEmpty() || e == QLatin1String("-")) continue;
            const auto otra = std::find_if(series.begin(), series.end(), [&](const Serie& s) {
                return s.articulo.compare(articulo, Qt::CaseInsensitive) == 0 &&
                       s.serie.compare(e, Qt::CaseInsensitive) == 0;
            });
            if (otra != series.end()) {
                p.MsgBox(
                    QStringLiteral("La serie %1 %2 ya la toma otra línea de esta recepción.").arg(e, linea),
                    operador::vbOKOnly | operador::vbExclamation, kAvisoOperador);
                return false;
            }
            series.push_back({articulo, e, linea});
        }
        // What the line's stock rows take in (which size each serial goes with does not matter here).
        const ListasDeFila suyas =
            ListasRecibidas(talles, g.TextMatrix(r, col::NroLote), g.TextMatrix(r, col::NroSerie), QString(),
                            QString(), recibida);
        for (const EntradaDeLista& e :
             EntradasDeListas(suyas.Lotes, suyas.Series, recibida.ToDouble(), talles))
            if (!e.Serie.isEmpty())
                entran.push_back({articulo, e.Serie, deposito, ado::Currency::FromDouble(e.Cantidad)});
        return true;
    });
    if (!distintas) return false;
    std::optional<series::SerieRepetida> repetida;
    if (!series::BuscaSerieRepetida(entran, repetida)) return false;
    if (!repetida) return true;
    const auto suya = std::find_if(series.begin(), series.end(), [&](const Serie& s) {
        return s.articulo.compare(repetida->Articulo, Qt::CaseInsensitive) == 0 &&
               s.serie.compare(repetida->Serie, Qt::CaseInsensitive) == 0;
    });
    const QString linea =
        suya != series.end() ? suya->linea : QStringLiteral("del artículo ") + repetida->Articulo;
    QStringList otros;
    for (const series::Tenencia& t : repetida->Otros) otros << t.Deposito;
    p.MsgBox(otros.isEmpty()
                 ? QStringLiteral("El depósito ya tiene la serie %1 %2: no se la puede recibir otra vez.")
                       .arg(repetida->Serie, linea)
                 : QStringLiteral(
                       "El depósito %1 ya tiene la serie %2 %3: no se la puede recibir en el depósito %4.")
                       .arg(otros.join(QStringLiteral(" y ")), repetida->Serie, linea, repetida->Deposito),
             operador::vbOKOnly | operador::vbExclamation, kAvisoOperador);
    return false;
}

// The ticked notes a saved reception did not take in, and why: they stay pending.
void AvisaNoRecibidos(PuertoRecepcion& p, const std::vector<ArmadoRecepcion::SinRecibir>& NoRecibidos) {
    if (NoRecibidos.empty()) return;
    QString texto = QStringLiteral("Los siguientes remitos no se recepcionaron y siguen pendientes:");
    for (const ArmadoRecepcion::SinRecibir& n : NoRecibidos) {
        texto += QStringLiteral("\r\n") + n.Remito.Tc.trimmed() + u' ' + NumeroConGuiones(n.Remito.Numero) +
                 (n.SinArticulos ? QStringLiteral(": no tiene artículos.")
                                 : QStringLiteral(": no se recibió ninguna cantidad."));
    }
    p.MsgBox(texto, operador::vbOKOnly | operador::vbInformation, QStringLiteral("Aviso al Usuario"));
}

}  // namespace

bool DocumentoRecepcion::Datosvalidos() {
    Estado.HuboError = false;
    if (!ChequeaCabecera()) return false;
    Estado.HuboError =
        !ArticulosEnElMaestro(*puerto_, MSFlexGrid1) || !ListasSinControles(*puerto_, MSFlexGrid1) ||
        !SeriesNuevas(*puerto_, MSFlexGrid1, CmnCptes(), Texto(QStringLiteral("iddepositoorigen")));
    return !Estado.HuboError;
}

void DocumentoRecepcion::ActualizarDatos() {
    EstadoIngresorio& e = Estado;
    PuertoRecepcion& p = *puerto_;
    e.HuboError = false;
    e.NumeroDuplicado = false;
    const CartelCerrado cartel(p);
    const CabeceraRecepcion cab{Texto(QStringLiteral("SUCURSAL")),
                                Texto(QStringLiteral("NUMERO")),
                                Texto(QStringLiteral("LETRA")),
                                Texto(QStringLiteral("fecha")),
                                Texto(QStringLiteral("iddepositoorigen")),
                                e.MotivoRecepcion};
    if (!NumeroYConfirmacion(p, cab)) {
        e.HuboError = true;
        return;
    }

    // The notes of the per-voucher grid into the statement list.
    ArmadoRecepcion armado(MSFlexGrid1, MsFlexGridStock, MSFlexGridDif, CmnCptes(), cab, p);
    armado.ListasAceptadas = detalle_.ListasAceptadas();
    armado.CantidadesDeFilas = detalle_.CantidadesDeListas();
    armado.Manejo = p.ManejoDeGrabacion([&p] { p.CartelCerrar(); });
    armado.Dispone = [&](controles::FlexGrid& g) {
        CmnCptes().InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, p.Medidor(),
                                   QStringLiteral("IR"));
    };
    armado.PideDiferencias = [&p, &cab](controles::FlexGrid& g) {
        return p.PideDiferencias(g, cab.Deposito);
    };
    if (!armado.CalculaFaltantes() || !armado.Arma()) {
        e.HuboError = true;
        return;
    }
    // Nothing the postings wrote leaves a serial held twice (the received lines were checked
    // before: this is the differences, and what changed since).
    std::optional<series::SerieRepetida> repetida;
    if (!series::BuscaSerieRepetida(armado.SeriesMovidas(), repetida)) {
        e.HuboError = true;
        return;
    }
    if (repetida) {
        e.HuboError = true;
        p.MsgBox(repetida->Mensaje() + QStringLiteral("\r\nNo se grabó la recepción."),
                 operador::vbOKOnly | operador::vbExclamation, kAvisoOperador);
        return;
    }

    QString movimientos;
    for (const QString& s : armado.Sentencias()) {
        movimientos += u'\r';
        movimientos += s;
    }
    // Nothing but line breaks and blanks (read in place: the text is over a megabyte).
    if (std::all_of(movimientos.cbegin(), movimientos.cend(), [](QChar c) { return c.isSpace(); })) {
        e.HuboError = true;
        p.MsgBox(
            QStringLiteral("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción."),
            operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }

    // The number used, recorded; the book moves on past it.
    QString numeracion;
    QString letra = cab.Letra;
    const QString siguiente =
        QString::number(static_cast<qlonglong>(Utilidades::TextoADoble(cab.Numero)) + 1);
    if (!GrabaNumeroComprobante(QStringLiteral("IR"), QStringLiteral("STOCK"), cab.Sucursal, siguiente, letra,
                                true, numeracion, true, false)) {
        e.HuboError = true;
        return;
    }

    // Each note must still be pending when the transaction takes it, and each serial it takes in
    // held by no deposit then (another workstation may have taken it in since it was asked).
    QString comprobaciones;
    for (const RemitoRecepcion& r : armado.Remitos())
        if (!r.Numero.trimmed().isEmpty()) comprobaciones += "\r" + CompruebaRemitoPendiente(r.Tc, r.Numero);
    for (const QString& c :
         series::CompruebaSeriesEnLote(armado.SeriesMovidas(), QStringLiteral("No se grabó la recepción.")))
        comprobaciones += "\r" + c;
    // Put together in one buffer after the transaction's BEGIN: each + of the long text would
    // copy all of it again.
    TransaccionLote transaccion;
    QString& lote = transaccion.Texto();
    lote.reserve(lote.size() + movimientos.size() + comprobaciones.size() + numeracion.size() + 8);
    lote += QStringView(comprobaciones).mid(1);
    lote += movimientos;
    lote += QLatin1String("\r\n");
    lote += numeracion;
    lote += u'\r';

    CorreRecepcion(p, transaccion, e);
    if (!e.HuboError) AvisaNoRecibidos(p, armado.NoRecibidos());
}

void DocumentoRecepcion::Grabar(PasosConManejo& paso) {
    Estado.Grabando = true;
    // The save's own steps fail as the save does: an error that leaves them is no reception saved.
    PasosConManejo graba(puerto_->ManejoDeGrabacion([this] { puerto_->CartelCerrar(); }));
    bool validos = false;
    if (!graba([&] { validos = Datosvalidos(); })) Estado.HuboError = true;
    if (validos && !graba.Salio()) {
        const dialogos::FinRenumeracion fin = dialogos::GrabaRenumerando(
            *puerto_, graba, kReintentosPorDuplicado, {Estado.HuboError, Estado.NumeroDuplicado},
            [this] { ActualizarDatos(); },
            [this] {
                ProponerNumeracion();
                Estado.NumeroAsignado = Texto(QStringLiteral("SUCURSAL")) + QStringLiteral(" ") +
                                        Texto(QStringLiteral("NUMERO")) + Texto(QStringLiteral("LETRA"));
            });
        if (fin == dialogos::FinRenumeracion::Grabada) {
            // Saved: the report and a new reception; then the number, when it is not the one shown.
            TrasGrabar(paso);
            if (!Estado.NumeroAsignado.isEmpty())
                puerto_->MsgBox(QStringLiteral("El numero asignado es: ") + Estado.NumeroAsignado,
                                operador::vbInformation, QStringLiteral("Aviso al Operador"));
        }
    }
    Estado.NumeroAsignado.clear();
    Estado.Grabando = false;
}

}  // namespace recepcion

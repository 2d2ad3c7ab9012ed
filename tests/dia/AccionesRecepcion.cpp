// The reception's action of the day: a random set of the pending notes received through the
// document and its port as the operator does it (the list's load, the ticks, the detail tab, the
// cell checks, GRABAR), quantities below, at and above what was sent, lots and serials given or
// partly given, weights typed or not, the differences sent where the operator says.
#include "../reception/PuertoPrueba.h"
#include "../transfer/LotesGuionados.h"
#include "Dia.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/ReporteRecepcion.h"
#include "session/Sesion.h"

#include <memory>

namespace dia {

namespace {

namespace col = GrillaDetalleRecepcion;

const QString kLinea =
    "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
    "@ParametroAdicional=;zorp@";

QStringList Partes(const QString& lista) {
    QStringList l = lista.split('|');
    l.removeAll(QString());
    return l;
}

// The lots and serials of a line of `cantidad`, from what the note sent: as many as it takes, the
// missing ones new, now and then one fewer than it takes.
void EligeLotes(Dia& d, prueba::LotesGuionados& lotes, const QString& enviados, const QString& series,
                int cantidad) {
    const auto adapta = [&](const QStringList& de, const QString& nuevo) {
        QStringList l = de.mid(0, cantidad);
        for (qsizetype i = l.size(); i < cantidad && i < 200; ++i)
            l << (nuevo.isEmpty() && !de.isEmpty() ? de.last() : nuevo + QString::number(i));
        if (!l.isEmpty() && d.Moneda(0.1)) l.removeLast();
        return l.isEmpty() ? QString() : "|" + l.join('|') + "|";
    };
    const QStringList l = Partes(enviados);
    const QStringList s = Partes(series);
    lotes.lotes = l.isEmpty() ? QString() : adapta(l, QString());
    lotes.series = s.isEmpty() ? QString() : adapta(s, QStringLiteral("RX-%1-").arg(d.Semilla));
    lotes.respuestas.clear();
}

}  // namespace

Accion RecibeRemitos(Dia& d) {
    Accion a;
    a.Tc = QStringLiteral("  IR");
    QString oracle;
    recepcion::RegistraReporteRecepcion();
    IniciaSesion(false, kLinea, oracle, ado::adUseClient);
    prueba::PuertoRecepcionGuionado puerto;
    prueba::LotesGuionados lotes;
    prueba::RegistroLotesGuionados registro(lotes);
    auto doc = std::make_unique<recepcion::DocumentoRecepcion>();
    recepcion::DocumentoRecepcion& D = *doc;
    D.PonePuerto(puerto);
    puerto.Doc = doc.get();
    puerto.AlInesperado = [&d](const QString& m) { d.operador.Mensajes << "unexpected: " + m; };
    D.Carga();
    D.AbrirRecordset(D.Estado.TablaActiva);
    D.PoneTituloMotivo();
    D.Inicializa();
    D.EncolumnarList();
    D.DetalleOn(true);
    D.cmdCargar_Click();
    const int filas = D.LvwOC.Filas();
    if (filas == 0) {
        a.Que = "reception: no note pending";
        return a;
    }
    QStringList notas;
    for (int i = 0; i < filas; ++i)
        if (d.Moneda(0.35) || (i == filas - 1 && notas.isEmpty())) {
            D.LvwOC.PoneMarca(i, true);
            notas << D.LvwOC.At(i).Textos.at(2);
        }
    a.Que = "reception of " + notas.join(", ");
    if (!D.SSTab1_Click(1)) {
        a.Que += ": the detail did not load";
        return a;
    }
    QStringList hecho;
    controles::FlexGrid& g = D.MSFlexGrid1;
    QString nota;
    for (long r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, col::Tipo) == "CPTE") nota = g.TextMatrix(r, col::Numero);
        if (g.TextMatrix(r, col::Tipo) != "A") continue;
        const QString articulo = g.TextMatrix(r, col::Codigo);
        const double enviada = g.TextMatrix(r, col::CantidadCpte).toDouble();
        const int e = static_cast<int>(enviada);
        QString valor;
        switch (d.Entre(0, 5)) {
            case 0: valor = QStringLiteral("0"); break;
            case 1: valor = e > 1 ? QString::number(d.Entre(1, e - 1)) : QStringLiteral("0"); break;
            case 2: valor = QString::number(e + d.Entre(1, 3)); break;
            default: valor.clear(); break;
        }
        if (!valor.isEmpty()) {
            EligeLotes(d, lotes, g.TextMatrix(r, col::NroLote), g.TextMatrix(r, col::NroSerie), valor.toInt());
            g.SetRow(r);
            g.SetCol(col::Cantidad);
            D.CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("Cantidad"), valor);
            const bool paso = !D.Estado.HuboError;
            if (paso) g.SetTextMatrix(r, col::Cantidad, valor);
            hecho << QStringLiteral("%1 %2 %3 of %4%5 [%6 %7]")
                         .arg(nota, articulo, valor)
                         .arg(enviada)
                         .arg(paso ? "" : " (refused)", lotes.lotes, lotes.series);
        }
        // A weighed line: now and then its weight typed.
        if (g.TextMatrix(r, col::Pesable) == QLatin1String("1") && d.Moneda(0.4)) {
            const QString peso = QString::number(d.Entre(1, 40) * 0.5);
            g.SetRow(r);
            g.SetCol(col::CantidadVenta);
            D.CampoValidaCelda(QStringLiteral("txtEdit1"), recepcion::DocumentoRecepcion::CampoDeColumna(col::CantidadVenta),
                               peso);
            const bool paso = !D.Estado.HuboError;
            if (paso) g.SetTextMatrix(r, col::CantidadVenta, peso);
            hecho << QStringLiteral("%1 %2 weighs %3%4").arg(nota, articulo, peso, paso ? "" : " (refused)");
        }
    }
    a.Que += ": " + hecho.join("; ");
    a.Comprobante = D.Texto("SUCURSAL") + D.Texto("NUMERO") + D.Texto("LETRA");
    d.operador.UltimoDepositoDiferencias.clear();
    D.Pendrix1_click(QStringLiteral("GRABAR"));
    a.Como = Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" + a.Comprobante + "'") > 0
                 ? Accion::Grabada
                 : Accion::Rechazada;
    a.DepositoDiferencias = d.operador.UltimoDepositoDiferencias;
    return a;
}

}  // namespace dia

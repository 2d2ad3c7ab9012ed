// The voucher picker's run: the selection, the statement, and one list row per voucher found, with
// its image and the values of its voucher type's layout.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/FrmConsComprobantes.h"
#include "dialogs/FrmConsComprobantesTipos.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Decoracion.h"
#include "session/ManejoErrores.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <initializer_list>

using Dovrant2::Utilidades;

using conscptes::EsUnoDe;
using conscptes::Iguales;

namespace {

// A list row that sorts by its cells' text without regard to letter case.
class FilaLista : public QTreeWidgetItem {
  public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& otra) const override {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(c).compare(otra.text(c), Qt::CaseInsensitive) < 0;
    }
};

// A field of the row by name. A layout may read a column its selection's statement does not
// return: it shows as empty.
ado::Variant Campo(const ado::Recordset& rs, const QString& nombre) {
    if (!rs.Fields().Existe(nombre)) return ado::Variant();
    return rs.Fields(nombre).Value();
}

QString Texto(const ado::Recordset& rs, const char* nombre) {
    return Utilidades::CampoATexto(Campo(rs, QLatin1String(nombre)));
}

// A date as "dd/mm/yy"; a value that is no date shows as it is.
QString Fecha(const ado::Recordset& rs, const char* nombre) {
    const ado::Variant v = Campo(rs, QLatin1String(nombre));
    const QDateTime f = v.ToDate();
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yy")) : Utilidades::CampoATexto(v);
}

bool Marca(const ado::Recordset& rs, const char* nombre) {
    const ado::Variant v = Campo(rs, QLatin1String(nombre));
    return !v.IsNull() && !v.IsEmpty() && v.ToBool();
}

// The run's handler: a value beyond the layout's last column is dropped without a word (error 380
// of the list); anything else goes to the data layer's error dialog.
int ErrorDeConsulta(const plataforma::ErrObj& e) {
    if (e.Number == 380) return operador::vbIgnore;
    return gDB->TratamientoErrores(e);
}

}  // namespace

void FrmConsComprobantes::ConsultaCptes() {
    // A run fills the list while the window's events are served: none starts meanwhile.
    if (llenando_) return;
    llenando_ = true;
    QPointer<FrmConsComprobantes> viva(this);
    struct Fin {
        QPointer<FrmConsComprobantes>& v;
        ~Fin() {
            if (v) v->llenando_ = false;
        }
    } fin{viva};
    descargada_ = false;

    ListView1->clear();
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);

    // The selection the window was opened with holds for every search, unless the opener has put
    // another text in tc since the last run.
    if (!resuelta_ || tc != tcResuelto_) seleccionInicial_ = tc;
    seleccion_ = InterpretaSeleccion(seleccionInicial_);
    tc = seleccion_.tcColumnas;
    Encolumnar();
    Utilidades::PreparaFormulario(this, 0);
    AplicaIconoYBarras(*this);
    if (!viva) return;
    tc = seleccion_.tc;
    tcResuelto_ = tc;
    resuelta_ = true;

    QString sql =
        SentenciaConsultaCptes(seleccion_, Filtro, ClausulaBusqueda(TxtNombre->text(), TxtNumero->text()));
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    if (!viva) return;
    // A statement the database refused has been reported by the data layer: the list stays empty.
    if (rs.State() == ado::adStateClosed) return;

    PasosConManejo paso(ErrorDeConsulta);
    bool hayFilas = false;
    if (!paso([&] { hayFilas = !rs.BOF(); })) return;
    while (hayFilas) {
        bool fin = true;
        if (!paso([&] { AgregaFila(rs); })) return;
        if (!paso([&] { rs.MoveNext(); })) return;
        if (!paso([&] { fin = rs.EOF(); })) return;
        QCoreApplication::processEvents();
        // A close meanwhile unloaded the list this run was filling.
        if (!viva || descargada_) return;
        hayFilas = !fin;
    }
    paso([&] { gDB->CierraRecordset(rs); });
    Ordena();
}

void FrmConsComprobantes::AgregaFila(const ado::Recordset& rs) {
    const QString& tc = this->tc;
    auto fila = std::make_unique<FilaLista>();
    int columna = 1;
    // The values of a layout fill consecutive columns; one beyond the last column is dropped.
    const auto pon = [&](const QString& valor) {
        if (columna < ListView1->columnCount()) fila->setText(columna, valor);
        ++columna;
    };
    int imagen = 0;
    const auto conImagen = [&](const QString& clave) { imagen = ObtieneIndiceImagen(clave); };

    if (Iguales(tc, "RM") && seleccion_.Transporte) {
        fila->setText(0, QString());
        pon(Texto(rs, "IdComprobante"));
        pon(Texto(rs, "IdComplemento"));
        pon(Fecha(rs, "Fecha"));
        pon(Texto(rs, "CuentaProveedor"));
    } else if (Iguales(tc, "T3")) {
        fila->setText(0, Texto(rs, "id"));
        pon(Fecha(rs, "Fecha"));
        pon(Texto(rs, "IdComprobante"));
        pon(Texto(rs, "IdComplemento"));
        pon(Texto(rs, "FECHAENVIADO"));
        pon(Texto(rs, "FECHARECIBIDO"));
    } else if (EsUnoDe(tc, conscptes::kTiposCompras)) {
        conImagen(tc);
        if (Marca(rs, "Anulada")) conImagen(QStringLiteral("Anulado"));
        fila->setText(0, Fecha(rs, "Fecha"));
        pon(Texto(rs, "IdComprobante"));
        pon(Texto(rs, "Cuenta"));
        pon(Texto(rs, "Nombre"));
        pon(Texto(rs, "Importe"));
    } else if (EsUnoDe(tc, {"NCPE", "NDPR"})) {
        conImagen(tc);
        fila->setText(0, Fecha(rs, "Fecha"));
        pon(Texto(rs, "Sucursal") + Texto(rs, "Numero") + Texto(rs, "letra"));
        const QString cuenta = Texto(rs, "Cuenta");
        pon(cuenta);
        pon(gDB->DatosTabla(QStringLiteral("VT_PROVEEDORES"), cuenta, QStringLiteral("RAZON_SOCIAL"),
                            QStringLiteral("Codigo"), 8, QString(), true, false)
                .ToText());
        pon(Texto(rs, "Detalle"));
        pon(Texto(rs, "Importe"));
    } else if (Iguales(tc, "PR")) {
        conImagen(tc);
        if (Marca(rs, "Anulada")) conImagen(QStringLiteral("Anulado"));
        fila->setText(0, Fecha(rs, "Fecha"));
        pon(Texto(rs, "IdComprobante"));
        pon(Texto(rs, "Nombre"));
        pon(QString());
        pon(Texto(rs, "COMENTARIOS"));
        pon(Texto(rs, "Importe"));
    } else if (Iguales(tc, "OC")) {
        conImagen(tc);
        if (Marca(rs, "Garantia")) conImagen(QStringLiteral("OCG"));
        if (Marca(rs, "Anulada")) conImagen(QStringLiteral("Anulado"));
        fila->setText(0, Fecha(rs, "Fecha"));
        pon(Texto(rs, "Cuenta") + " " + Texto(rs, "Nombre"));
        const QString numero = Texto(rs, "IdComprobante");
        pon(numero);
        pon(Texto(rs, "Importe"));
        pon(Texto(rs, "COMENTARIOS"));
        // The first reception made from this order, if any.
        pon(gDB->DatosTabla(QStringLiteral("v_mv_stock"), QStringLiteral("OC"),
                            QStringLiteral("idcomprobante"), QStringLiteral("TC_origen"), 8,
                            " TC = " + literales::Codigo(QStringLiteral("IR")) + " AND TC_ORIGEN = " +
                                literales::Codigo(QStringLiteral("OC")) + " AND IDCOMPROBANTE_ORIGEN =" +
                                DB_Dll::SQLValue(numero, QStringLiteral("'")).ToText(),
                            true, false)
                .ToText());
    } else {
        conImagen(tc);
        if (Marca(rs, "Anulada"))
            conImagen(QStringLiteral("Anulado"));
        else if (Marca(rs, "APROBADO"))
            conImagen(QStringLiteral("Aprobado"));
        // The pending orders: only those prepared, shown as approved.
        if (Iguales(tc, "NP") && seleccion_.Pendientes && Iguales(Texto(rs, "TC").trimmed(), "NP")) {
            if (Campo(rs, QStringLiteral("FechaPreparacion")).IsNull() ||
                Campo(rs, QStringLiteral("FechaPreparacion")).IsEmpty())
                return;
            conImagen(QStringLiteral("Aprobado"));
        }
        const ado::Variant grabacion = Campo(rs, QStringLiteral("FechaHora_Grabacion"));
        if (!Utilidades::CampoATexto(grabacion).trimmed().isEmpty()) {
            const QDateTime f = grabacion.ToDate();
            fila->setText(0, f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                         : Utilidades::CampoATexto(grabacion));
        } else {
            fila->setText(0, Fecha(rs, "Fecha"));
        }
        pon(Texto(rs, "IdComprobante"));
        pon(EsUnoDe(tc, {"OT", "FC", "NP"}) ? Texto(rs, "IdComplemento") : QString());
        pon(Texto(rs, "Nombre"));
        if (EsUnoDe(tc, {"NP", "FC", "RM"})) pon(Texto(rs, "Observaciones"));
        pon(Texto(rs, "Importe"));
    }

    if (imagen != 0) {
        fila->setIcon(0, ImageList1.Imagen(imagen));
        fila->setData(0, Qt::UserRole, imagen);
    }
    if (seleccion_.Casillas) {
        fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
        fila->setCheckState(0, Qt::Unchecked);
    }
    ListView1->addTopLevelItem(fila.release());
}

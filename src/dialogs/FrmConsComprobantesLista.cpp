// The voucher picker's list: the columns of each voucher type, the row images, the re-sorting on a
// header click, and the choice that Aceptar hands back.
#include "dialogs/FrmConsComprobantes.h"
#include "dialogs/FrmConsComprobantesTipos.h"

#include "outside/operator/Operador.h"
#include "vouchers/ManejoErroresCptes.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <initializer_list>

using conscptes::EsUnoDe;
using conscptes::Iguales;

namespace {

// One column of a layout: its header text and its width.
struct Columna {
    const char* titulo;
    int letras;  // the width: so many capital X
};

// The layouts, tested in this order; the last is every other type's.
struct Disposicion {
    // Types that take this layout, compared with letter case ignored; an empty list matches every
    // type.
    std::initializer_list<const char*> tipos;
    std::initializer_list<Columna> columnas;
};

// Order matters: the first layout whose list holds the type wins, and the last entry, with an
// empty list, catches every type not named above it.
const Disposicion kDisposiciones[] = {
    {{"RM-T"}, {{"ID", 5}, {"COMPROBANTE", 15}, {"COMPLEMENTO", 6}, {"FECHA", 20}, {"CUENTA", 13}}},
    {conscptes::kTiposConComplemento,
     {{"FECHA", 20}, {"COMPROBANTE", 15}, {"ID", 5}, {"NOMBRE", 21}, {"Referencia", 15}, {"IMPORTE", 10}}},
    {conscptes::kTiposProveedor,
     {{"FECHA", 13},
      {"COMPROBANTE", 15},
      {"PROVEEDOR", 15},
      {"NOMBRE", 21},
      {"CONCEPTO", 21},
      {"IMPORTE", 10}}},
    {{"PR"},
     {{"FECHA", 13}, {"COMPROBANTE", 15}, {"NOMBRE", 21}, {"ID", 5}, {"Referencia", 21}, {"IMPORTE", 10}}},
    {{"T3"},
     {{"Nº Int.", 7}, {"FECHA", 13}, {"COMPROBANTE", 15}, {"ID", 4}, {"FH Envio", 10}, {"FH Recep", 10}}},
    {{"OC"},
     {{"FECHA", 13},
      {"PROVEEDOR", 13},
      {"COMPROBANTE", 17},
      {"IMPORTE", 9},
      {"COMENTARIOS", 15},
      {"Inf. Recepción", 15}}},
    {{},
     {{"FECHA", 13}, {"COMPROBANTE", 15}, {"CUENTA", 15}, {"NOMBRE", 21}, {"CONCEPTO", 21}, {"IMPORTE", 10}}},
};

// Scans kDisposiciones top-down and returns the first match. For example "fcc" is not RM-T and not
// a complement type, so it gets the supplier layout.
const Disposicion& DisposicionDe(const QString& tc) {
    for (const Disposicion& d : kDisposiciones)
        if (d.tipos.size() == 0 || EsUnoDe(tc, d.tipos)) return d;
    return kDisposiciones[std::size(kDisposiciones) - 1];
}

}  // namespace

// Lays out ListView1's header for the current type tc: the titles from DisposicionDe, then one
// width per column. Each step runs through paso, and a failed step ends the layout there.
void FrmConsComprobantes::Encolumnar() {
    PasosConManejo paso = PasosConAviso(QStringLiteral("Encolumnar"));
    const Disposicion& d = DisposicionDe(tc);
    QStringList titulos;
    for (const Columna& c : d.columnas) titulos << QString::fromUtf8(c.titulo);
    if (!paso([&] {
            // The count is set to zero first so the titles and widths of the previous layout are
            // dropped before the new count is set.
            ListView1->setColumnCount(0);
            ListView1->setColumnCount(static_cast<int>(titulos.size()));
            ListView1->setHeaderLabels(titulos);
        }))
        return;
    // Widths follow the dialog's font. For example a column of 15 letters is as wide as
    // "XXXXXXXXXXXXXXX" drawn in that font.
    const QFontMetrics medida(font());
    int i = 0;
    for (const Columna& c : d.columnas) {
        if (!paso([&] { ListView1->setColumnWidth(i, medida.horizontalAdvance(QString(c.letras, u'X'))); }))
            return;
        ++i;
    }
}

// Finds the 1-based index of the image whose tag equals the type, ignoring surrounding blanks and
// letter case. An unmatched type takes the index of the image tagged Generico.
int FrmConsComprobantes::ObtieneIndiceImagen(const QString& tc) const {
    const QString buscado = tc.trimmed();
    for (int i = 1; i <= ImageList1.Count(); ++i)
        if (ImageList1.Tag(i).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return i;
    return ObtieneIndiceImagen(QStringLiteral("Generico"));
}

// Sorts on the clicked column. For example, ascending on column 0 followed by a click on column 3
// gives descending on column 3.
void FrmConsComprobantes::ListView1_ColumnClick(int Columna) {
    // The order belongs to the whole list: a click on another column flips it too.
    ordenLista_ = ordenLista_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    columnaOrden_ = Columna;
    Ordena();
}

void FrmConsComprobantes::Ordena() {
    // While the order holds -1 no sort has been chosen, so the rows stay in the order they were
    // loaded.
    if (ordenLista_ == -1) return;
    ListView1->sortItems(columnaOrden_, static_cast<Qt::SortOrder>(ordenLista_));
}

// Hands back the chosen voucher. The column read depends on the type family and matches the
// layouts above: COMPROBANTE is column 1, except for T3, where it is column 0, and OC, where it is
// column 2.
void FrmConsComprobantes::CmdAceptar_Click() {
    QTreeWidgetItem* elegida = ListView1->selectedItems().value(0);
    // With no selected row the choice is cleared and the dialog ends as rejected.
    if (elegida == nullptr) {
        NroComprobante.clear();
        reject();
        return;
    }
    if (EsUnoDe(tc, conscptes::kTiposConComplemento)) {
        // Complement layout: column 1 is COMPROBANTE and column 2 is ID, which becomes the
        // complement.
        NroComprobante = elegida->text(1);
        IdComplemento = elegida->text(2);
    } else if (EsUnoDe(tc, conscptes::kTiposProveedor)) {
        // Supplier layout: column 2 is PROVEEDOR.
        NroComprobante = elegida->text(1);
        Proveedor = elegida->text(2);
    } else if (Iguales(tc, "PR")) {
        NroComprobante = elegida->text(1);
        IdComplemento = QStringLiteral("0");
    } else if (Iguales(tc, "T3")) {
        // Column 0 is the internal number, "Nº Int.".
        NroComprobante = elegida->text(0);
        IdComplemento = QStringLiteral("0");
    } else if (Iguales(tc, "OC")) {
        // Several orders may be taken: the checked rows in list order, else the selected one.
        NroComprobante.clear();
        IdComplemento = QStringLiteral("0");
        // For example, if rows 0 and 2 are checked and hold 100 and 102 in the COMPROBANTE column,
        // the result is "100,102".
        const int filas = ListView1->topLevelItemCount();
        for (int i = 0; i < filas; ++i) {
            QTreeWidgetItem* fila = ListView1->topLevelItem(i);
            if (fila->checkState(0) != Qt::Checked) continue;
            if (!NroComprobante.isEmpty()) NroComprobante += u',';
            NroComprobante += fila->text(2);
        }
        if (NroComprobante.isEmpty()) NroComprobante = elegida->text(2);
    } else {
        // Any type of no family takes column 1, which is COMPROBANTE both in the RM-T layout and
        // in the catch-all one.
        NroComprobante = elegida->text(1);
    }
    accept();
}

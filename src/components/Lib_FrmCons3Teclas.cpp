// The list lookup window at work: type-ahead and the server search of the search boxes, the keys
// of the list, sorting, the shortage report, the buttons and the answer they leave.
#include "components/Lib_FrmCons3.h"
#include "components/SentenciasConsulta.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "session/AvisoAlOperador.h"
#include "session/Lanzador.h"
#include "session/ManejoErrores.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

using textos::IgualesRecortados;
using Dovrant2::Utilidades;
using namespace controles;

// Insert and Delete work on the column with this header, which IndiceColumna finds with letter
// case ignored.
const QString kColumnaCantidad = QStringLiteral("**Cantidad**");

// The family's maintenance programs that Nuevo starts; their file names are the installation's.
QString ProgramaTablasGenerales() {
    // The program names are read from the settings, with a default name for each.
    return plataforma::Ajuste(QStringLiteral("Consultas/ProgramaTablasGenerales"),
                              QStringLiteral("TablasGenerales"));
}
QString ProgramaClientesProveedores() {
    return plataforma::Ajuste(QStringLiteral("Consultas/ProgramaClientesProveedores"),
                              QStringLiteral("ClientesProveedores"));
}

}  // namespace

// The scan follows the current display order, so after sorting the first match is the first row
// shown. An empty QueValor matches row 1 whenever the list has rows.
long Lib_FrmCons3::Busqueda(long Clave, const QString& QueValor) const {
    const QString buscado = QueValor.trimmed();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)
                ->text(static_cast<int>(Clave))
                .trimmed()
                .startsWith(buscado, Qt::CaseInsensitive))
            return i + 1;
    return 0;
}

int16_t Lib_FrmCons3::IndiceColumna(const QString& Columna) const {
    const QTreeWidgetItem* cabecera = ListView1->headerItem();
    for (int k = 0; k < ListView1->columnCount(); ++k)
        if (IgualesRecortados(cabecera->text(k), Columna)) return static_cast<int16_t>(k + 1);
    return 0;
}

QString Lib_FrmCons3::ValorDeColumna(QTreeWidgetItem* Fila, int Columna) const {
    // A column that is not there gives an empty value, never the one picked before.
    if (!Fila || Columna < 1) return QString();
    return Fila->text(Columna - 1);
}

void Lib_FrmCons3::TipeoAdelantado(int Indice) {
    // Box index and column index are the same: box 2 searches the text of column 2.
    const long fila = Busqueda(Indice, CmbSearch[Indice]->currentText());
    // With no match the current row stays where it was.
    if (fila == 0) return;
    QTreeWidgetItem* item = ListView1->topLevelItem(static_cast<int>(fila - 1));
    ListView1->setCurrentItem(item);
    ListView1->scrollToItem(item);
}

void Lib_FrmCons3::BuscaEnServidor(int Indice) {
    QComboBox* combo = CmbSearch[Indice];
    // AgregaBusqueda adds this box's field and text to the statement as one more condition, and
    // busqueda_ carries the statement's base and tail on to the next search.
    const consultas::BusquedaServidor b = consultas::AgregaBusqueda(busqueda_, SQL, camposCombo_[Indice],
                                                                    combo->currentText(), CfgUsaConsultaLIKE);
    if (!CfgUsaConsultaLIKE) combo->setEditText(b.TextoBusqueda);
    SQL = b.SQL;
    combo->setEditText(QString());
    // The reload rebuilds the columns and rows from the narrower statement and keeps the boxes.
    Form_Load();
}

bool Lib_FrmCons3::TeclaVentana(int KeyCode, int) {
    // F12 is taken only in article lookups; in other lookups the key passes on to the control.
    if (KeyCode != vbKeyF12 || !esConsultaArticulos_) return false;
    InformaFaltante();
    return true;
}

bool Lib_FrmCons3::TeclaCombo(int Indice, int KeyCode, const QString&) {
    switch (KeyCode) {
        case vbKeyF5:
            // F5 is consumed before the box sees it.
            BuscaEnServidor(Indice);
            return true;
        case vbKeyDown:
        case vbKeyUp:
        case vbKeyPageDown:
        case vbKeyPageUp:
            // The focus goes to the list; the key itself moves nothing there.
            ListView1->setFocus();
            return true;
        default:
            // Other keys go on to the box; the editing fires editTextChanged and so the
            // type-ahead.
            return false;
    }
}

bool Lib_FrmCons3::TeclaLista(int KeyCode, int Shift, const QString& Texto) {
    // Space is left to the list, which toggles the current row's check box, rather than sent to a
    // box.
    if (KeyCode == vbKeySpace && CheckBoxes) return false;
    if (KeyCode == vbKeyReturn) {
        CmdAceptar_Click();
        return true;
    }
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return AvisoAlOperador(e, std::nullopt, QStringLiteral("ListView1_KeyDown"));
    });
    // The Shift state is compared exactly: Insert with state 1 asks for a quantity, Insert with
    // state 0 adds one and Delete with state 0 takes one away; any other state falls through.
    if (UsaCantidades && KeyCode == vbKeyInsert && Shift == 1) {
        paso([&] { CantidadConDialogo(); });
        return true;
    }
    if (UsaCantidades && KeyCode == vbKeyInsert && Shift == 0) {
        paso([&] { CambiaCantidad(1); });
        return true;
    }
    if (UsaCantidades && KeyCode == vbKeyDelete && Shift == 0) {
        paso([&] { CambiaCantidad(-1); });
        return true;
    }
    // Typing in the list goes to the search box that last had the focus.
    if (KeyCode == vbKeyBack || (Texto.size() == 1 && Texto.at(0).isPrint())) {
        TipeaEnBusqueda(KeyCode, Texto);
        return true;
    }
    return false;
}

void Lib_FrmCons3::TipeaEnBusqueda(int KeyCode, const QString& Texto) {
    if (CmbSearch.empty()) return;
    // The remembered index is clamped to the boxes that exist.
    const int indice = std::clamp(indiceFoco_, 0, static_cast<int>(CmbSearch.size()) - 1);
    QComboBox* combo = CmbSearch[indice];
    QString texto = combo->currentText();
    // Backspace takes back the last character; a key types what it shows (the keypad its digits).
    if (KeyCode == vbKeyBack)
        texto.chop(1);
    else
        texto += Texto;
    combo->setEditText(texto);
    // The focus moves to the box, so the following keys are typed there directly.
    combo->setFocus();
}

void Lib_FrmCons3::CantidadConDialogo() {
    // IndiceColumna is 1-based, so subtracting one gives the list column. A result below 1 covers
    // both a missing column and a quantity in column 0, the row's own text. Both cases throw, and
    // the step in TeclaLista reports the error.
    const int c = IndiceColumna(kColumnaCantidad) - 1;
    QTreeWidgetItem* fila = ListView1->currentItem();
    if (c < 1 || !fila)
        throw plataforma::RuntimeError(35600, QStringLiteral("Índice fuera de los límites"),
                                       QStringLiteral("ListView1"));
    const QString entrada = operador::InputBox(QStringLiteral("Ingrese la Cantidad del Articulo..."),
                                               QStringLiteral("Carga de Datos"), fila->text(c));
    const double cantidad = ado::NumeroInicial(entrada);
    // The quantity is written with two decimals, for example 2.5 as 2.50, and 0 as 0.00.
    fila->setText(c, cantidad == 0 ? QStringLiteral("0.00") : QString::number(cantidad, 'f', 2));
    if (CheckBoxes) fila->setCheckState(0, Qt::Checked);
}

void Lib_FrmCons3::CambiaCantidad(double Paso) {
    const int c = IndiceColumna(kColumnaCantidad) - 1;
    QTreeWidgetItem* fila = ListView1->currentItem();
    if (c < 1 || !fila)
        throw plataforma::RuntimeError(35600, QStringLiteral("Índice fuera de los límites"),
                                       QStringLiteral("ListView1"));
    // For example, 2.0 with Paso -1 gives 1.0, and 1.0 with Paso -1 gives 0.0, which unchecks the
    // row and shows 0.00.
    const double cantidad = ado::NumeroInicial(fila->text(c)) + Paso;
    fila->setText(c, QString::number(cantidad, 'f', 1));
    if (Paso > 0) {
        if (CheckBoxes) fila->setCheckState(0, Qt::Checked);
    } else if (cantidad <= 0) {
        if (CheckBoxes) fila->setCheckState(0, Qt::Unchecked);
        fila->setText(c, QStringLiteral("0.00"));
    }
}

void Lib_FrmCons3::InformaFaltante() {
    QTreeWidgetItem* fila = ListView1->currentItem();
    if (!fila) return;
    // The id and description are found through their column headers; a missing column gives empty
    // text.
    const QString id = ValorDeColumna(fila, IndiceColumna(QStringLiteral("idarticulo"))).trimmed();
    const QString desc = ValorDeColumna(fila, IndiceColumna(QStringLiteral("Descripcion"))).trimmed();
    if (operador::MsgBox("Desea informar el articulo " + id + " " + desc + "\r\ncomo un faltante de stock?",
                         operador::vbYesNo + operador::vbQuestion,
                         QStringLiteral("Atención!")) != operador::vbYes)
        return;
    using literales::Texto;
    // Each value goes through the literales helpers before it is joined into the statement.
    QString sentencia = "INSERT INTO V_MV_FALTANTES (FechaHora,IdArticulo,Descripcion,Usuario) values(" +
                        Texto(ado::Variant(plataforma::Ahora()).ToText()) + "," + literales::Codigo(id, 25) +
                        "," + Texto(desc) + "," + Texto(gDB->gUsuario) + ")";
    long filas = 0;
    gDB->EjecutaConsultaSQL(sentencia, &filas);
    // A shortage that was not recorded is told, not lost silently.
    if (gDB->gCnn->Errors().Count() > 0) {
        // Only the first error on the connection is shown.
        const ado::Error& error = gDB->gCnn->Errors().Item(0);
        AvisoAlOperador(plataforma::ErrObj{error.Number, error.Description, error.Source},
                        operador::vbOKOnly + operador::vbCritical, QStringLiteral("InformaFaltante"));
    }
}

void Lib_FrmCons3::CmdAceptar_Click() {
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return AvisoAlOperador(e, std::nullopt, QStringLiteral("CmdAceptar_Click"));
    });
    // Valores is created if missing, so the values below can be appended.
    if (!Valores) Valores = NuevaColeccion();
    if (CheckBoxes) {
        paso([&] {
            // When no returned field is given, the first column's header is used.
            if (CampoDevuelto.isEmpty()) CampoDevuelto = ListView1->headerItem()->text(0);
        });
        paso([&] {
            // k is 0 when the column is missing, and then every checked row adds an empty value.
            const int k = IndiceColumna(CampoDevuelto);
            for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
                QTreeWidgetItem* fila = ListView1->topLevelItem(i);
                if (fila->checkState(0) == Qt::Checked) Valores->append(ValorDeColumna(fila, k));
            }
        });
    } else if (QTreeWidgetItem* fila = ListView1->currentItem(); fila && fila->isSelected()) {
        QString elegido;
        paso([&] {
            // Every named field is appended in order, and elegido ends with the value of the last
            // one.
            if (!CmpsDevueltos) return;
            for (const QString& nombre : *CmpsDevueltos) {
                elegido = ValorDeColumna(fila, IndiceColumna(nombre));
                Valores->append(elegido);
            }
        });
        paso([&] {
            // A non-blank CampoDevuelto sets the single ValorDevuelto instead; for example
            // CmpsDevueltos {A,B} with no CampoDevuelto returns B's value.
            if (!CampoDevuelto.trimmed().isEmpty())
                elegido = ValorDeColumna(fila, IndiceColumna(CampoDevuelto));
        });
        paso([&] { ValorDevuelto = elegido; });
    }
    // When any step failed, the window stays open.
    if (paso.Salio()) return;
    // With no check boxes and no selected row, the dialog still accepts without adding any answer
    // values.
    QDialog::accept();
}

void Lib_FrmCons3::CmdCancelar_Click() {
    AnulaRespuesta();
    QDialog::reject();
}

void Lib_FrmCons3::CmdNueva_Click() {
    PasosConManejo paso(IgnoraErrores);
    // The statement goes back to the first one, dropping every server search condition.
    paso([&] { SQL = sqlInicial_; });
    paso([&] { Form_Load(); });
    paso([&] { CmbSearch[0]->setFocus(); });
}

void Lib_FrmCons3::CmdTodos_Click() {
    if (!CheckBoxes) return;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* fila = ListView1->topLevelItem(i);
        // Each row's check is flipped rather than set: checked rows become unchecked and the rest
        // become checked.
        fila->setCheckState(0, fila->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void Lib_FrmCons3::CmdNuevo_Click() {
    // For example, VT_CLIENTES starts the clients and suppliers program with parameter "1" and
    // VT_PROVEEDORES with "0"; a table not named below starts the general tables program with the
    // table's name as parameter.
    const QString tabla = nombreTabla_.trimmed();
    const auto es = [&](const char* nombre) {
        return tabla.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
    };
    QString programa = ProgramaTablasGenerales();
    QString parametro = tabla;
    if (es("VT_CLIENTES") || es("VT_PROVEEDORES")) {
        programa = ProgramaClientesProveedores();
        parametro = es("VT_CLIENTES") ? QStringLiteral("1") : QStringLiteral("0");
    } else if (es("V_TA_Tecnicos")) {
        programa = QStringLiteral("V_TA_Tecnicos");
        parametro.clear();
    } else if (es("V_TA_VENDEDORES")) {
        programa = QStringLiteral("V_TA_VENDEDORES");
        parametro.clear();
    } else if (es("V_MA_ARTICULOS") || es("VT_MA_ARTICULOS")) {
        programa = QStringLiteral("V_MA_ARTICULOS");
        parametro.clear();
    }
    int32_t tarea = 0;
    PasosConManejo paso(IgnoraErrores);
    // Any error starting the program is passed to IgnoraErrores.
    paso([&] { MenuExes("SHELL:" + programa, parametro, tarea); });
}

void Lib_FrmCons3::ListView1_ColumnClick(int Columna) {
    // The sort is remembered, so Form_Load sorts reloaded rows the same way.
    ordenada_ = true;
    columnaOrden_ = Columna;
    // The order flips on every click, even on another column; orden_ starts ascending, so the
    // first click sorts descending.
    orden_ = orden_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    ListView1->sortItems(columnaOrden_, orden_);
    ListView1->header()->setSortIndicatorShown(true);
    ListView1->header()->setSortIndicator(columnaOrden_, orden_);
}

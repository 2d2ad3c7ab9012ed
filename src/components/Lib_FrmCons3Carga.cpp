// The list lookup window's load: the statement into columns and rows, the stock colours of
// article rows, the saved widths and the window's width.
#include "components/AnchosConsulta.h"
#include "components/Lib_FrmCons3.h"
#include "components/SentenciasConsulta.h"
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "session/AvisoAlOperador.h"
#include "session/Configuracion.h"
#include "session/ManejoErrores.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeWidget>

namespace {

using textos::Contiene;
using controles::PixelesATwips;
using controles::TwipsAPixeles;
using Dovrant2::Utilidades;

// This is the widest a column is measured for, in characters; longer fields are clamped to it.
constexpr int kAnchoMaximo = 60;

int AvisoDeCarga(const plataforma::ErrObj& e) {
    return AvisoAlOperador(e, std::nullopt, QStringLiteral("FORM_LOAD"));
}

// This is the width available on the primary screen, in twips, or 0 when there is no primary
// screen.
long AnchoPantalla() {
    QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? PixelesATwips(pantalla->availableGeometry().width()) : 0;
}

}  // namespace

void Lib_FrmCons3::Form_Load() {
    // The flag is set before any step can fail, so showEvent does not load again after a failed
    // load; clearing descargada_ lets Form_Unload run again.
    cargada_ = true;
    descargada_ = false;
    // Every step runs through paso, which reports a failing step with AvisoDeCarga.
    PasosConManejo paso(AvisoDeCarga);
    // This flag decides both the stock colouring in Leer and whether F12 reports shortages, from
    // the statement's text alone.
    paso([&] { esConsultaArticulos_ = Contiene(SQL, "articulos"); });
    paso([&] {
        // Every load starts with new answer collections and an empty list, so a server search
        // drops the quantities given before it.
        Valores = NuevaColeccion();
        Cantidades = NuevaColeccion();
        ListView1->clear();
        QFont letra = ListView1->font();
        letra.setBold(true);
        letra.setPointSize(10);
        ListView1->setFont(letra);
    });
    if (SQL.trimmed().isEmpty()) {
        paso([&] { Utilidades::PreparaFormulario(this, 0); });
        return;
    }
    paso([&] { SQL += QLatin1Char(' '); });
    paso([&] { nombreTabla_ = consultas::NombreTablaDe(SQL); });
    paso([&] {
        // Only the first statement is kept, so CmdNueva returns to it after server searches have
        // added their conditions.
        if (sqlInicial_.isEmpty()) sqlInicial_ = SQL;
    });
    // UsarUDBC picks the second connection; Form_Unload sets it back to false, so a caller that
    // needs it sets it again before each use.
    DB_Dll& base = UsarUDBC ? *gDBUDBC : *gDB;
    paso([&] {
        // The data layer rewrites its copy for row security; the window keeps the statement as given.
        QString sentencia = SQL;
        // The recordset is forward-only and read-only; Leer reads each row once, in a single pass.
        base.AbrirRecordset(sentencia, rs_, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    });
    // A statement the database refused has been reported by the data layer; the window stays as it is.
    if (paso.Salio() || rs_.State() == ado::adStateClosed) return;
    // Columns come from the recordset's fields, so they are built after the open and before Leer,
    // which fills the cells by field position.
    paso([&] { Encolumnar(); });
    paso([&] {
        long desde = 1;
        Leer(desde, 0);
    });
    paso([&] {
        // Once sorted (asked by the caller, or by a column click) the list stays sorted.
        if (OrdenarPorLwv) ordenada_ = true;
        // The sort uses the column and order of the last header click; by default that is column
        // 0, ascending.
        if (ordenada_) ListView1->sortItems(columnaOrden_, orden_);
    });
    paso([&] {
        // Setting box 0's text fires editTextChanged, so the type-ahead selects the first matching
        // row.
        if (!FiltroInicial.trimmed().isEmpty()) CmbSearch[0]->setEditText(FiltroInicial);
    });
    paso([&] {
        // The rows are already copied into the list, so the recordset is closed right after
        // reading.
        base.CierraRecordset(rs_);
        rs_ = ado::Recordset();
    });
    // Saved widths replace the measured ones before CalcularAncho adds them up into the window's
    // width.
    paso([&] { LeeAnchosGuardados(); });
    paso([&] { CalcularAncho(); });
    paso([&] { Utilidades::PreparaFormulario(this, 0); });
}

void Lib_FrmCons3::Form_Unload() {
    if (descargada_) return;
    descargada_ = true;
    UsarUDBC = false;
    try {
        // A failure while saving the widths is shown to the operator; the rows are still cleared.
        if (GrabarCfg) GuardaAnchos();
    } catch (const plataforma::RuntimeError& e) {
        operador::MsgBox(e.Err().Description, operador::vbCritical, QStringLiteral("Aviso al Operador"));
    }
    ListView1->clear();
}

QTreeWidgetItem* Lib_FrmCons3::AgregaFila(const QString& Texto) {
    // The overridden comparison makes every row added here sort on the clicked column with letter
    // case ignored.
    class Fila : public QTreeWidgetItem {
      public:
        using QTreeWidgetItem::QTreeWidgetItem;
        // Rows sort by their texts, letter case ignored.
        bool operator<(const QTreeWidgetItem& otra) const override {
            // This uses the column of the current sort, or 0 for a row outside a tree.
            const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
            return QString::compare(text(c), otra.text(c), Qt::CaseInsensitive) < 0;
        }
    };
    auto* fila = new Fila(ListView1);
    fila->setText(0, Texto);
    // Rows can never be edited; they get a check box only when CheckBoxes is set, and CmdTodos and
    // Aceptar read that check state in column 0.
    fila->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                   (CheckBoxes ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    if (CheckBoxes) fila->setCheckState(0, Qt::Unchecked);
    return fila;
}

void Lib_FrmCons3::AgregaColumna(const QString& Titulo, long Twips) {
    // Each call adds one column at the end, so the columns follow the order of the calls.
    const int n = ListView1->columnCount();
    ListView1->setColumnCount(n + 1);
    ListView1->headerItem()->setText(n, Titulo);
    // A negative width becomes 0.
    ListView1->setColumnWidth(n, TwipsAPixeles(std::max(0L, Twips)));
}

long Lib_FrmCons3::AnchoColumna(int k) const {
    // k is 1-based, so the list's column is k-1; the width is converted from pixels back to twips.
    return PixelesATwips(ListView1->columnWidth(k - 1));
}

void Lib_FrmCons3::Encolumnar() {
    // Columns are rebuilt on every load; the boxes are not, since CreaCombo returns the ones that
    // already exist.
    ListView1->setColumnCount(0);
    const bool deArticulos = Contiene(SQL, "V_MA_ARTICULOS") || Contiene(SQL, "STK_MA_ARTICULOS");
    // Measured in the list's own (bold) letters, so that a full-width value is not cut.
    const controles::MedidaDeFormulario medida(*ListView1);
    static const QRegularExpression precio(QStringLiteral("^PRECIO([1-8])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    try {
        const ado::Fields campos = rs_.Fields();
        for (long i = 0; i < campos.Count(); ++i) {
            const ado::Field campo = campos.Item(i);
            // Money and numeric fields are measured as 12 characters and others by their defined
            // size; for example a 200-character text is clamped to 60 characters, and a
            // 5-character code gets 5.
            long ancho = (campo.Type() == ado::adCurrency || campo.Type() == ado::adNumeric)
                             ? 12
                             : campo.DefinedSize();
            QComboBox* combo = CreaCombo(static_cast<int>(i));
            camposCombo_[i] = campo.Name();
            // The box is shown here; UbicaCombos later hides boxes beyond the column count.
            combo->setVisible(true);
            ancho = std::clamp(ancho, 0L, static_cast<long>(kAnchoMaximo));
            QString titulo = campo.Name();
            if (deArticulos) {
                // The price columns are headed with the names the configuration gives the price lists.
                const auto m = precio.match(titulo);
                // For example a field named PRECIO3 is headed with the value of
                // Cfg("NOM_PCLASE3").
                if (m.hasMatch()) titulo = Cfg("NOM_PCLASE" + m.captured(1));
            } else if (ValoresDefault == QLatin1String("@10")) {
                // This extra width is added after the clamp, so a column of another kind of
                // statement can be measured at up to 70 characters.
                ancho += 10;
            }
            // The width is the measured width of that many X characters in the list's font.
            AgregaColumna(titulo, medida.TextWidth(QString(ancho, QLatin1Char('X'))));
        }
    } catch (const plataforma::RuntimeError& e) {
        // A failing field stops adding columns; the columns already added stay.
        operador::MsgBox(e.Err().Description, operador::vbOKOnly, plataforma::TituloAplicacion());
    }
}

void Lib_FrmCons3::Leer(long& Cdesde, int16_t Cuantas) {
    (void)Cdesde;
    (void)Cuantas;
    // filasLeidas_ counts the rows added in this load only.
    filasLeidas_ = 0;
    // An empty recordset leaves the list empty.
    if (rs_.BOF()) return;
    PasosConManejo paso(AvisoDeCarga);
    while (!rs_.EOF()) {
        // A row whose step fails stops the reading; the rows added before it stay in the list.
        if (!paso([&] {
                ++filasLeidas_;
                AgregaRegistro(rs_, esConsultaArticulos_ ? ColorDeFila(rs_) : QString());
            }))
            return;
        rs_.MoveNext();
    }
}

// The level comes from reorder point p and stock s. For example, p 0 and s 5 give StkNivel1; p 10
// and s 15 give StkNivel2; p 10 and s 3 give StkNivel3; s equal to p, or p 0 with s 0, gives
// StkNivel4. Without both fields the colour is empty.
QString Lib_FrmCons3::ColorDeFila(const ado::Recordset& rs) const {
    const ado::Fields campos = rs.Fields();
    if (!campos.Existe(QStringLiteral("PUNTOPEDIDO")) || !campos.Existe(QStringLiteral("Stock")))
        return QString();
    // An empty or Null reorder point or stock counts as none.
    const ado::Currency p =
        Utilidades::TextoAMoneda(Utilidades::CampoATexto(campos.Item(QStringLiteral("PUNTOPEDIDO"))));
    const ado::Currency s =
        Utilidades::TextoAMoneda(Utilidades::CampoATexto(campos.Item(QStringLiteral("Stock"))));
    const ado::Currency cero;
    const ado::Variant* nivel = &StkNivel4;
    if (p == cero && s > cero)
        nivel = &StkNivel1;
    else if (p > cero && s > p)
        nivel = &StkNivel2;
    else if (p > cero && s < p)
        nivel = &StkNivel3;
    // The level is returned as text, and AgregaRegistro reads a leading number from it as the
    // colour.
    return nivel->ToText();
}

bool Lib_FrmCons3::EsPreseleccionado(const ado::Recordset& rs) const {
    // A row can be pre-checked only when both a list of values and a returned field are given.
    if (ValoresDefault.trimmed().isEmpty() || CampoDevuelto.trimmed().isEmpty()) return false;
    const ado::Fields campos = rs.Fields();
    if (!campos.Existe(CampoDevuelto.trimmed())) return false;
    const ado::Variant valor = campos.Item(CampoDevuelto.trimmed()).Value();
    if (valor.IsNull()) return false;
    // Membership of the list, value by value: "1" is not one of "10,12".
    static const QRegularExpression separadores(QStringLiteral("[,;|]"));
    const QString buscado = Utilidades::CampoATexto(valor).trimmed();
    for (const QString& v : ValoresDefault.split(separadores))
        if (!v.trimmed().isEmpty() && v.trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Lib_FrmCons3::AgregaRegistro(const ado::Recordset& rs, const QString& Color) {
    const ado::Fields campos = rs.Fields();
    // Field 0 becomes the row's own text, trimmed; each further field is right-aligned into
    // columns 1 onwards, in field order.
    QTreeWidgetItem* fila = AgregaFila(Utilidades::CampoATexto(campos.Item(0L)).trimmed());
    if (CheckBoxes && EsPreseleccionado(rs)) fila->setCheckState(0, Qt::Checked);
    for (long j = 1; j < campos.Count(); ++j)
        fila->setText(static_cast<int>(j),
                      Utilidades::AlineaDerecha(Utilidades::CampoATexto(campos.Item(j))));
    // Colouring applies only to article statements, with MuestraStock "SI" in any letter case, a
    // non-blank colour and at least two fields.
    if (MuestraStock.compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0 || !esConsultaArticulos_ ||
        Color.trimmed().isEmpty() || campos.Count() < 2)
        return;
    // When ColorQt gives no colour the text keeps its colour, but the row still turns bold.
    const auto color = controles::ColorQt(static_cast<long>(ado::NumeroInicial(Color)));
    for (int j = 0; j < fila->columnCount(); ++j) {
        QFont letra = fila->font(j);
        letra.setBold(true);
        fila->setFont(j, letra);
        if (color) fila->setForeground(j, *color);
    }
}

void Lib_FrmCons3::LeeAnchosGuardados() {
    if (!QFileInfo(consultas::ArchivoAnchos()).isFile()) return;
    // Stk_ma_articulos shares the widths saved for VT_MA_ARTICULOS; nombreTabla_ keeps the new
    // name, so GuardaAnchos saves under it and CmdNuevo matches it.
    if (nombreTabla_.compare(QLatin1String("Stk_ma_articulos"), Qt::CaseInsensitive) == 0)
        nombreTabla_ = QStringLiteral("VT_MA_ARTICULOS");
    // Each width read is applied to the list's column with that index, in twips.
    consultas::LeeAnchos(nombreTabla_, ListView1->columnCount(),
                         [this](int i, long twips) { ListView1->setColumnWidth(i, TwipsAPixeles(twips)); });
}

void Lib_FrmCons3::GuardaAnchos() {
    std::vector<long> anchos;
    // The widths are collected in column order, 1-based, in twips.
    for (int k = 1; k <= ListView1->columnCount(); ++k) anchos.push_back(AnchoColumna(k));
    consultas::GuardaAnchos(nombreTabla_, anchos);
}

void Lib_FrmCons3::CalcularAncho() {
    // The boxes are placed first so they follow the saved widths.
    UbicaCombos();
    long total = 0;
    for (int k = 1; k <= ListView1->columnCount(); ++k) total += AnchoColumna(k);
    // For example, columns adding up to 8000 twips give 8360 here. On a 15000-twip screen, 8720 is
    // less than 15000, so the window becomes 8640 wide. On an 8500-twip screen the window becomes
    // 8020 wide.
    const long lista = total + 360;
    const long pantalla = AnchoPantalla();
    const long ancho = (lista + 360 >= pantalla) ? pantalla - 480 : lista + 280;
    // Only the width changes; the height is kept.
    resize(TwipsAPixeles(ancho), height());
}

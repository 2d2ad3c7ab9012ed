#include "components/Lib_FrmCons3Tree.h"

#include "components/SentenciasConsulta.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/AvisoAlOperador.h"
#include "session/ManejoErrores.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

namespace {

using textos::IgualesRecortados;
using Dovrant2::Utilidades;

constexpr int kNivelesDeMarca = 6;
const QString kRaiz = QStringLiteral("A");

// The family statement: every family with the greatest shorter code that sorts before it, its
// parent. The inner query reads the base table, the outer one the view row security may replace.
const QString kSentenciaFamilias =
    QStringLiteral("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, ") +
    QStringLiteral("(SELECT     TOP 1 idfamilia FROM @Admin_v_ta_familias a  ") +
    QStringLiteral(
        " Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < "
        "Len(LTrim(RTrim(b.IdFamilia)))) ") +
    QStringLiteral(
        " ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' ORDER BY "
        "IdFamilia");

PasosConManejo ConAviso(const QString& rutina) {
    return PasosConManejo(
        [rutina](const plataforma::ErrObj& e) { return AvisoAlOperador(e, std::nullopt, rutina); });
}

}  // namespace

Lib_FrmCons3Tree::Lib_FrmCons3Tree(QWidget* parent) : QDialog(parent) {
    ArmaVentana();
}

Lib_FrmCons3Tree::~Lib_FrmCons3Tree() {
    Form_Unload();
}

void Lib_FrmCons3Tree::ArmaVentana() {
    setObjectName(QStringLiteral("Lib_FrmCons3Tree"));
    setWindowTitle(QStringLiteral("Consulta"));
    resize(controles::TwipsAPixeles(7200), controles::TwipsAPixeles(7200));
    auto* raiz = new QVBoxLayout(this);

    QComboBox* combo = consultas::CajaDeBusqueda(QStringLiteral("CmbSearch0"), this);
    combo->installEventFilter(this);
    CmbSearch.push_back(combo);
    raiz->addWidget(combo);

    TreeV = new QTreeWidget(this);
    TreeV->setObjectName(QStringLiteral("TreeV"));
    TreeV->setHeaderHidden(true);
    TreeV->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(TreeV, 1);

    auto* fila = new QHBoxLayout;
    const consultas::Botones botones = consultas::FilaDeBotones(fila, this, true);
    CmdAceptar = botones.Aceptar;
    CmdCancelar = botones.Cancelar;
    CmdNueva = botones.Nueva;
    CmdAceptar->setDefault(true);
    raiz->addLayout(fila);

    connect(CmdAceptar, &QPushButton::clicked, this, &Lib_FrmCons3Tree::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &Lib_FrmCons3Tree::CmdCancelar_Click);
    connect(CmdNueva, &QPushButton::clicked, this, &Lib_FrmCons3Tree::CmdNueva_Click);
    connect(TreeV, &QTreeWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });
    connect(TreeV, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* nodo, int) { PropagaMarca(nodo); });
    connect(combo, &QComboBox::editTextChanged, this, [this] { TipeoAdelantado(); });
    connect(combo, &QComboBox::activated, this, [this] { TipeoAdelantado(); });
}

void Lib_FrmCons3Tree::showEvent(QShowEvent* evento) {
    if (!cargada_) Form_Load();
    QDialog::showEvent(evento);
}

void Lib_FrmCons3Tree::reject() {
    CmdCancelar_Click();
}

void Lib_FrmCons3Tree::Form_Load() {
    cargada_ = true;
    PasosConManejo paso = ConAviso(QStringLiteral("FORM_LOAD"));
    paso([&] { Valores = NuevaColeccion(); });
    paso([&] { ArmaArbol(); });
    paso([&] { Utilidades::PreparaFormulario(this, 0); });
}

void Lib_FrmCons3Tree::Form_Unload() {
    try {
        TreeV->clear();
    } catch (const plataforma::RuntimeError& e) {
        operador::MsgBox(e.Err().Description, operador::vbCritical, QStringLiteral("Aviso al Operador"));
    }
    nodos_.clear();
    porClave_.clear();
}

void Lib_FrmCons3Tree::ArmaArbol() {
    if (SQL.contains(QLatin1String("v_ta_familias"), Qt::CaseInsensitive))
        ArmarTreeVFamilias();
    else
        ArmarTreeVAutomatico();
}

QString Lib_FrmCons3Tree::CodigoDe(const QTreeWidgetItem* Nodo) {
    return Nodo ? Nodo->data(0, Qt::UserRole).toString().mid(1) : QString();
}

QTreeWidgetItem* Lib_FrmCons3Tree::AgregaNodo(QTreeWidgetItem* Padre, const QString& Clave,
                                              const QString& Texto) {
    if (porClave_.contains(Clave.toLower()))
        throw plataforma::RuntimeError(35602, QStringLiteral("La clave no es única en la colección"),
                                       QStringLiteral("TreeV"));
    auto* nodo = Padre ? new QTreeWidgetItem(Padre) : new QTreeWidgetItem(TreeV);
    nodo->setText(0, Texto);
    nodo->setData(0, Qt::UserRole, Clave);
    Qt::ItemFlags banderas = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CheckBoxes) banderas |= Qt::ItemIsUserCheckable;
    nodo->setFlags(banderas);
    if (CheckBoxes) nodo->setCheckState(0, Qt::Unchecked);
    nodos_.push_back(nodo);
    porClave_.insert(Clave.toLower(), nodo);
    return nodo;
}

std::vector<std::vector<ado::Variant>> Lib_FrmCons3Tree::LeeFilas(const QString& Rutina) {
    const QSignalBlocker bloqueo(TreeV);
    TreeV->clear();
    nodos_.clear();
    porClave_.clear();
    TreeV->setRootIsDecorated(true);
    QTreeWidgetItem* raiz = AgregaNodo(nullptr, kRaiz, QStringLiteral("Consulta..."));
    raiz->setExpanded(true);

    std::vector<std::vector<ado::Variant>> filas;
    PasosConManejo paso = ConAviso(Rutina);
    ado::Recordset rs;
    paso([&] {
        QString sentencia = SQL;
        gDB->AbrirRecordset(sentencia, rs, &*gDB->gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1,
                            true);
    });
    paso([&] {
        if (rs.State() == ado::adStateClosed || (rs.BOF() && rs.EOF())) return;
        // The whole result at once, then the nodes.
        rs.MoveFirst();
        rs.MoveLast();
        rs.MoveFirst();
        filas = rs.GetRows(rs.RecordCount());
    });
    if (rs.State() != ado::adStateClosed) gDB->CierraRecordset(rs);
    return filas;
}

void Lib_FrmCons3Tree::ArmarTreeVFamilias() {
    SQL = kSentenciaFamilias;
    const auto filas = LeeFilas(QStringLiteral("ArmarTreeVFamilias"));
    if (filas.size() < 3) return;
    const QSignalBlocker bloqueo(TreeV);
    PasosConManejo paso = ConAviso(QStringLiteral("ArmarTreeVFamilias"));
    for (size_t i = 0; i < filas[0].size(); ++i) {
        paso([&] {
            const QString codigo = filas[0][i].ToText();
            const ado::Variant& relativo = filas[2][i];
            // A family whose parent row security hides hangs from the root.
            QTreeWidgetItem* padre =
                relativo.IsNull() ? nullptr : porClave_.value((kRaiz + relativo.ToText()).toLower());
            if (!padre) padre = nodos_.front();
            AgregaNodo(padre, kRaiz + codigo, codigo + " - " + filas[1][i].ToText());
        });
        if (paso.Salio()) return;
    }
}

void Lib_FrmCons3Tree::ArmarTreeVAutomatico() {
    const auto filas = LeeFilas(QStringLiteral("ArmarTreeVAutomatico"));
    if (filas.empty()) return;
    const QSignalBlocker bloqueo(TreeV);
    PasosConManejo paso = ConAviso(QStringLiteral("ArmarTreeVAutomatico"));
    for (size_t i = 0; i < filas[0].size(); ++i) {
        paso([&] {
            const QString codigo = filas[0][i].ToText();
            const QString clave = kRaiz + codigo;
            // The parent is the node with the longest key the new key begins with, the root at least.
            QTreeWidgetItem* padre = nodos_.front();
            for (qsizetype largo = clave.size() - 1; largo >= 1; --largo) {
                if (QTreeWidgetItem* n = porClave_.value(clave.left(largo).toLower())) {
                    padre = n;
                    break;
                }
            }
            const QString descripcion = filas.size() > 1 ? filas[1][i].ToText() : QString();
            AgregaNodo(padre, clave, codigo + " - " + descripcion);
        });
        if (paso.Salio()) return;
    }
}

bool Lib_FrmCons3Tree::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != CmbSearch[0] || evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    switch (controles::CodigoTecla(*static_cast<QKeyEvent*>(evento))) {
        case controles::vbKeyF5:
            BuscaEnServidor();
            return true;
        case controles::vbKeyDown:
        case controles::vbKeyUp:
        case controles::vbKeyPageDown:
        case controles::vbKeyPageUp:
            TreeV->setFocus();
            return true;
        default:
            return false;
    }
}

void Lib_FrmCons3Tree::BuscaEnServidor() {
    PasosConManejo paso(IgnoraErrores);
    paso([&] { SQL = consultas::AgregaBusquedaArbol(busqueda_, SQL, CmbSearch[0]->currentText()); });
    paso([&] {
        const QSignalBlocker bloqueo(CmbSearch[0]);
        CmbSearch[0]->setEditText(QString());
    });
    paso([&] { Form_Load(); });
}

void Lib_FrmCons3Tree::TipeoAdelantado() {
    const QString buscado = CmbSearch[0]->currentText();
    for (QTreeWidgetItem* nodo : nodos_) {
        const QString texto = nodo->text(0);
        const qsizetype guion = texto.indexOf(QLatin1Char('-'));
        const QString codigo = (guion < 0 ? texto : texto.left(guion)).trimmed();
        const QString descripcion = guion < 0 ? QString() : texto.mid(guion + 1).trimmed();
        if (codigo.startsWith(buscado, Qt::CaseInsensitive) ||
            descripcion.startsWith(buscado, Qt::CaseInsensitive)) {
            TreeV->setCurrentItem(nodo);
            TreeV->scrollToItem(nodo);
            return;
        }
    }
}

void Lib_FrmCons3Tree::CmdNueva_Click() {
    PasosConManejo paso(IgnoraErrores);
    paso([&] { ArmaArbol(); });
}

void Lib_FrmCons3Tree::PropagaMarca(QTreeWidgetItem* Nodo) {
    if (propagando_ || !CheckBoxes) return;
    propagando_ = true;
    const Qt::CheckState marca = Nodo->checkState(0);
    // The branch follows the node, down to six levels.
    std::function<void(QTreeWidgetItem*, int)> baja = [&](QTreeWidgetItem* padre, int nivel) {
        if (nivel > kNivelesDeMarca) return;
        for (int i = 0; i < padre->childCount(); ++i) {
            padre->child(i)->setCheckState(0, marca);
            baja(padre->child(i), nivel + 1);
        }
    };
    baja(Nodo, 1);
    propagando_ = false;
}

QString Lib_FrmCons3Tree::BuscaCodigo(const QString& Tabla, const QString& Codigo) const {
    ado::Recordset rs;
    if (!gDB->ExisteEnTabla(Tabla, Codigo.trimmed(), CampoDevuelto.trimmed(), &rs, ado::Variant(8), QString(),
                            true))
        return QString();
    return Utilidades::CampoATexto(rs.Fields(CampoDevuelto.trimmed()).Value());
}

void Lib_FrmCons3Tree::CmdAceptar_Click() {
    PasosConManejo paso = ConAviso(QStringLiteral("CmdAceptar_Click"));
    if (!CheckBoxes) {
        QTreeWidgetItem* nodo = TreeV->currentItem();
        // Nothing chosen, nothing to answer: the window stays.
        if (!nodo || !nodo->isSelected()) return;
        const QString codigo = CodigoDe(nodo);
        paso([&] {
            if (IgualesRecortados(CampoDevuelto, "IDFAMILIA")) {
                ValorDevuelto = BuscaCodigo(QStringLiteral("@admin_V_TA_FAMILIAS"), codigo);
            } else if (IgualesRecortados(CampoDevuelto, "IDPOSICION")) {
                ValorDevuelto = BuscaCodigo(QStringLiteral("MA_POSICIONES"), codigo);
            } else if (IgualesRecortados(CampoDevuelto, "CODIGO")) {
                // A cost centre first, then an account.
                QString valor = BuscaCodigo(QStringLiteral("TA_CCOSTO"), codigo);
                if (valor.isEmpty()) valor = BuscaCodigo(QStringLiteral("MA_CUENTAS"), codigo);
                ValorDevuelto = valor;
            }
        });
    } else {
        if (!Valores) Valores = NuevaColeccion();
        for (QTreeWidgetItem* nodo : nodos_) {
            if (nodo->checkState(0) != Qt::Checked) continue;
            paso([&] {
                const QString codigo = CodigoDe(nodo);
                if (IgualesRecortados(CampoDevuelto, "IDFAMILIA") ||
                    IgualesRecortados(CampoDevuelto, "CODIGO")) {
                    Valores->append(codigo.trimmed());
                } else if (IgualesRecortados(CampoDevuelto, "IDPOSICION")) {
                    const QString valor = BuscaCodigo(QStringLiteral("MA_POSICIONES"), codigo);
                    if (!valor.isEmpty()) Valores->append(valor);
                }
            });
            if (paso.Salio()) return;
        }
    }
    if (paso.Salio()) return;
    QDialog::accept();
}

void Lib_FrmCons3Tree::CmdCancelar_Click() {
    AnulaRespuesta();
    QDialog::reject();
}

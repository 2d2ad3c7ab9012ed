#include "dialogs/FrmCargaLotesySeries.h"

#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "dialogs/EditorCelda.h"
#include "dialogs/Teclado.h"
#include "dialogs/TextoDialogos.h"
#include "dialogs/Ventana.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "session/Configuracion.h"
#include "session/Decoracion.h"
#include "session/ManejoErrores.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/Stock.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

using controles::FlexGrid;
using controles::TextBox;
using Dovrant2::Utilidades;

namespace {

// A cell that stands for no entry: blank, or the "-" an empty entry travels as.
bool CeldaVacia(const QString& texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() || t == QLatin1String("-");
}

const QString kTituloAviso = QStringLiteral("Aviso al Operador");

// "la fila 3", or "las filas 1 a 12" / "las filas 2, 5 y 7 a 9" for rows in ascending order.
QString NombraFilas(const std::vector<long>& Filas) {
    if (Filas.size() == 1) return QStringLiteral("la fila %1").arg(Filas.front());
    QStringList tramos;
    for (size_t i = 0; i < Filas.size();) {
        size_t j = i;
        while (j + 1 < Filas.size() && Filas[j + 1] == Filas[j] + 1) ++j;
        tramos << (j == i ? QString::number(Filas[i])
                          : QStringLiteral("%1 a %2").arg(Filas[i]).arg(Filas[j]));
        i = j + 1;
    }
    const QString ultimo = tramos.takeLast();
    return QStringLiteral("las filas ") +
           (tramos.isEmpty() ? ultimo : tramos.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultimo);
}

// The refusal of an entry that holds a character of the stored lists, which would split it into
// other entries or give a lot a serial, or a control character, which no one could type again to
// find it: empty when it holds none. An entry the line came with (`Traida`: another program may
// have written it so) is taken as it came where the opener admits it. `Filas` names the rows that
// hold it.
QString RechazoDeEntrada(const QString& Columna, const std::vector<long>& Filas, const QString& Texto,
                         bool Traida) {
    const QChar separador = ClsCmnCptes::SeparadorEnEntrada(Texto);
    if (!separador.isNull())
        return QStringLiteral(
                   "El %1 de %2 (%3) contiene el carácter %4, con el que el sistema separa "
                   "los números que guarda: no puede formar parte de un número.")
            .arg(Columna, NombraFilas(Filas), Texto.trimmed(), ClsCmnCptes::NombreDeSeparador(separador));
    const std::optional<QChar> control = ClsCmnCptes::ControlEnEntrada(Texto);
    if (!control || Traida) return QString();
    return QStringLiteral(
               "El %1 de %2 (%3) contiene un carácter de control (%4), que no se ve al "
               "imprimirlo ni se puede volver a teclear: no puede formar parte de un número.")
        .arg(Columna, NombraFilas(Filas), ClsCmnCptes::MuestraControles(Texto.trimmed()),
             ClsCmnCptes::NombreDeControl(*control));
}

}  // namespace

FrmCargaLotesySeries::FrmCargaLotesySeries(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCargaLotesySeries"));
    ArmaVentana();
}

FrmCargaLotesySeries::~FrmCargaLotesySeries() = default;

void FrmCargaLotesySeries::ArmaVentana() {
    setWindowTitle(QStringLiteral("Numeros de Serie"));
    auto* raiz = new QVBoxLayout(this);

    lblArticulo = new QLabel(this);
    lblArticulo->setObjectName(QStringLiteral("lblArticulo"));
    QFont negrita = lblArticulo->font();
    negrita.setBold(true);
    lblArticulo->setFont(negrita);
    raiz->addWidget(lblArticulo);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    BotonLlenar = Toolbar1->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QString());
    BotonLlenar->setToolTip(QStringLiteral("Llenar las demas celdas con el valor de las seleccionadas"));
    BotonBlanquear = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogResetButton), QString());
    BotonBlanquear->setToolTip(QStringLiteral("Blanquear las Celdas a partir de la celda seleccionada"));
    connect(BotonLlenar, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(BotonBlanquear, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
    raiz->addWidget(Toolbar1);

    raiz->addWidget(dialogos::ArmaGrillaConEditor(*this, QStringLiteral("txtEdit"), QSize(360, 220),
                                                  MSFlexGrid1, VistaGrilla, txtEdit),
                    1);

    CmdAceptar = dialogos::Boton(*this, QStringLiteral("F2 &Aceptar"), QStringLiteral("CmdAceptar"));
    CmdCancelar = dialogos::Boton(*this, QStringLiteral("&Cancelar"), QStringLiteral("CmdCancelar"));
    raiz->addLayout(dialogos::FilaDeBotones({}, {CmdAceptar, CmdCancelar}));
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

    // Its one or two narrow columns fill the grid's width: no bare header beside them.
    VistaGrilla->LlenaElAncho(true);
    // The designed grid: two columns, one value row, the fixed column hidden.
    MSFlexGrid1->SetCols(2);
    MSFlexGrid1->SetRows(2);
    MSFlexGrid1->SetColWidth(0, 0);
    MSFlexGrid1->SetColWidth(1, 3000);

    connect(MSFlexGrid1, &FlexGrid::KeyPress, this,
            [this](int& KeyAscii) { MsflexGridEdt(*MSFlexGrid1, *txtEdit, KeyAscii); });
    connect(MSFlexGrid1, &FlexGrid::LeaveCell, this,
            [this] { dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit); });
    connect(MSFlexGrid1, &FlexGrid::GotFocus, this,
            [this] { dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit); });
    connect(txtEdit, &TextBox::KeyDown, this, [this](int& KeyCode, int) {
        dialogos::TeclaEditor(
            KeyCode,
            [this] {
                CampoValida(*txtEdit);
                return !HuboError;
            },
            [this](int tecla) { EditKeyCode(*MSFlexGrid1, *txtEdit, tecla, 0); });
    });
    connect(txtEdit, &TextBox::KeyPress, this,
            [this](int& KeyAscii) { gTexto->ClsDatosOk(*txtEdit, KeyAscii); });
    dialogos::VistaPreviaTeclas(*this, [this](int KeyCode, int) {
        if (KeyCode != controles::vbKeyF2) return false;
        CmdAceptar_Click();
        return true;
    });
}

// ---------------------------------------------------------------- the opener's contract

void FrmCargaLotesySeries::Carga() {
    if (cargado_) return;
    cargado_ = true;
    Utilidades::PreparaFormulario(this, 0);
    AplicaIconoYBarras(*this);
    FormatoSerieAsterisco = Cfg(QStringLiteral("ART_FormatoSerieAsterisco"))
                                .trimmed()
                                .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

void FrmCargaLotesySeries::CargaDatos() {
    Carga();
    PasosConManejo paso(IgnoraErrores);
    paso([&] { EsSerieYLote = EsSerie && EsLote; });
    paso([&] {
        const QString cierre = Deposito + QStringLiteral(")");
        if (EsTalle) {
            setWindowTitle(QStringLiteral("Talles, Colores, Sexo (Deposito: ") + cierre);
            // Sizes are asked as serials only.
            if (EsSerieYLote) {
                EsSerieYLote = false;
                EsLote = false;
            }
        } else if (EsSerieYLote) {
            setWindowTitle(QStringLiteral("Números de Lote y Serie (Deposito: ") + cierre);
        } else if (EsSerie) {
            setWindowTitle(QStringLiteral("Números de Serie (Deposito: ") + cierre);
        } else if (EsLote) {
            setWindowTitle(QStringLiteral("Números de Lote (Deposito: ") + cierre);
        }
    });
    paso([&] { lblArticulo->setText(EnPalabrasCapitales(ArticuloDescripcion)); });
    paso([&] { InicializaGrid(); });
    paso([&] { VerificaAnteriores(); });
    paso([&] { VerificaExistenciasEnGrilla(); });
    paso([&] { AjustaAnchosGrilla(); });
}

void FrmCargaLotesySeries::MuestraModal() {
    Carga();
    operador::EjecutaModal(*this);
}

void FrmCargaLotesySeries::PoneArticulo(const QString& Caption) {
    lblArticulo->setText(Caption);
}

long FrmCargaLotesySeries::FilasParaCantidad(double Cantidad) {
    return FilasDeCantidad(Cantidad);
}

bool FrmCargaLotesySeries::PorFila() const {
    return CantidadesPorFila && EsLote && !EsSerie && !EsTalle && !EsConsultaDeSerieLote;
}

long FrmCargaLotesySeries::ColumnaLotes() const {
    if (EsSerieYLote) return 1;
    return EsLote ? 1 : -1;
}

long FrmCargaLotesySeries::ColumnaSeries() const {
    if (EsSerieYLote) return 2;
    return EsLote ? -1 : 1;
}

bool FrmCargaLotesySeries::GuardaLotesDeSeries() const {
    // Sizes are no lots: a size dialog's serials go back alone.
    return EsSerie && !EsLote && !EsTalle;
}

QString FrmCargaLotesySeries::LotesDeLasSeries() const {
    if (lotesDeSeries_.empty()) return QString();
    QString lista = QStringLiteral("|");
    bool alguno = false;
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
        const auto lote = lotesDeSeries_.find(MSFlexGrid1->TextMatrix(f, 1).trimmed().toCaseFolded());
        alguno = alguno || lote != lotesDeSeries_.end();
        lista += (lote != lotesDeSeries_.end() ? lote->second : QStringLiteral("-")) + u'|';
    }
    return alguno ? lista : QString();
}

void FrmCargaLotesySeries::InicializaGrid() {
    if (EsConsultaDeSerieLote) {
        InicializaGridConsulta();
        return;
    }
    MSFlexGrid1->SetCols(EsSerieYLote ? 3 : 2);
    const long filas = FilasParaCantidad(Cantidad);
    MSFlexGrid1->SetRows(filas + 1);
    if (EsSerieYLote) {
        MSFlexGrid1->SetTextMatrix(0, 1, QStringLiteral("Número de Lote"));
        MSFlexGrid1->SetTextMatrix(0, 2, QStringLiteral("Número de Serie"));
    } else {
        MSFlexGrid1->SetTextMatrix(
            0, 1, EsSerie ? QStringLiteral("Número de Serie") : QStringLiteral("Número de Lote"));
    }
    MSFlexGrid1->SetColWidth(0, 0);
    // A quantity with a fraction (a weight under a lot): the fixed column shows what each row
    // takes, so that the operator sees which row is the fraction. By rows it is typed too.
    const ado::Currency q = ado::Currency::FromDouble(Cantidad);
    if (filas > 0 && (q.Raw() % ado::Currency::kEscala != 0 || PorFila())) {
        MSFlexGrid1->SetTextMatrix(0, 0, QStringLiteral("Cantidad"));
        for (long f = 1; f < filas; ++f) MSFlexGrid1->SetTextMatrix(f, 0, QStringLiteral("1"));
        MSFlexGrid1->SetTextMatrix(filas, 0, (q - ado::Currency::FromEntero(filas - 1)).ToString());
        MSFlexGrid1->SetColWidth(0, 1);
    }
    if (PorFila()) {
        MSFlexGrid1->SetFixedCols(0);
        MSFlexGrid1->SetCol(1);
    }
}

void FrmCargaLotesySeries::AjustaAnchosGrilla() {
    const controles::MedidaDeFormulario medida(*this);
    for (long c = 0; c < MSFlexGrid1->Cols(); ++c) {
        // A column the layout hid (the serial of a lot-only article) stays hidden.
        if (MSFlexGrid1->ColWidth(c) == 0) continue;
        qsizetype m = 0;
        for (long f = 0; f < MSFlexGrid1->Rows(); ++f) m = std::max(m, MSFlexGrid1->TextMatrix(f, c).size());
        if (m > 0) MSFlexGrid1->SetColWidth(c, medida.TextWidth(QString(m, QLatin1Char('X'))));
    }
}

QStringList FrmCargaLotesySeries::EntradasAnteriores(const QString& Lista) {
    const std::vector<QString> entradas = ClsCmnCptes::EntradasAnteriores(Lista);
    return QStringList(entradas.cbegin(), entradas.cend());
}

void FrmCargaLotesySeries::VerificaAnteriores() {
    if (EsConsultaDeSerieLote) {
        VerificaAnterioresConsulta();
        return;
    }
    traidas_.clear();
    lotesDeSeries_.clear();
    if (FilasDeAnteriores()) return;
    // Each list goes back into its own column, read as the posting reads it: a list in the marked
    // form loses its marks, and a lot joined to its serial gives each to its column. The other
    // kind's plain entries are no entries of this one; an entry that found no row is told. A
    // serial-only line keeps, unseen, the lot each serial came with.
    const QStringList lotes = EntradasAnteriores(LotesAnteriores);
    const QStringList series = EntradasAnteriores(SeriesAnteriores);
    QStringList sobrantes[2];  // the lots', then the serials'
    const auto pon = [&](long columna, long fila, const QString& texto) {
        if (columna < 0) return;
        if (fila >= MSFlexGrid1->Rows()) {
            sobrantes[columna == ColumnaLotes() ? 0 : 1] << texto.trimmed();
            return;
        }
        MSFlexGrid1->SetTextMatrix(fila, columna, texto);
        traidas_[columna] << texto.trimmed();
    };
    for (qsizetype i = 0; i < std::max(lotes.size(), series.size()); ++i) {
        QString lote;
        QString suya;  // the serial the lot list joins to its lot
        QString suyo;  // the lot the serial list joins to its serial
        QString serie;
        const bool conLote = i < lotes.size();
        const bool conSerie = i < series.size();
        if (conLote) ClsCmnCptes::LeeEntradaMarcada(lotes[i], false, lote, suya);
        if (conSerie) ClsCmnCptes::LeeEntradaMarcada(series[i], true, suyo, serie);
        const long fila = static_cast<long>(i) + 1;
        if (conLote || !CeldaVacia(suyo))
            pon(ColumnaLotes(), fila, CeldaVacia(lote) && !CeldaVacia(suyo) ? suyo : lote);
        if (conSerie || !CeldaVacia(suya))
            pon(ColumnaSeries(), fila, CeldaVacia(serie) && !CeldaVacia(suya) ? suya : serie);
        const QString suLote = CeldaVacia(lote) && !CeldaVacia(suyo) ? suyo : lote;
        const QString suSerie = CeldaVacia(serie) && !CeldaVacia(suya) ? suya : serie;
        if (GuardaLotesDeSeries() && fila < MSFlexGrid1->Rows() && !CeldaVacia(suLote) &&
            !CeldaVacia(suSerie))
            lotesDeSeries_.try_emplace(suSerie.trimmed().toCaseFolded(), suLote.trimmed());
    }
    // Only entries the operator gave that name something are worth a word: a blank one ("-") drops
    // nothing, and a proposal's surplus is no loss.
    QStringList todos;
    for (const QString& e : sobrantes[0] + sobrantes[1])
        if (!CeldaVacia(e)) todos << e;
    if (!todos.isEmpty() && AnterioresDelOperador)
        operador::MsgBox(QStringLiteral("La línea tenía más números que unidades; no se cargaron: ") +
                             todos.join(QStringLiteral(", ")),
                         operador::vbOKOnly | operador::vbExclamation, kTituloAviso);
}

bool FrmCargaLotesySeries::FilasDeAnteriores() {
    if (!PorFila()) return false;
    const QStringList lotes = EntradasAnteriores(LotesAnteriores);
    const QStringList cantidades = EntradasAnteriores(SeriesAnteriores);
    if (lotes.isEmpty() || lotes.size() != cantidades.size()) return false;
    ado::Currency suma;
    bool partida = false;
    for (qsizetype i = 0; i < cantidades.size(); ++i) {
        const std::optional<ado::Currency> q = detalle::CantidadTecleada(cantidades[i]);
        if (!q || !(*q > ado::Currency())) return false;
        partida = partida || (i + 1 < cantidades.size() && q->Raw() % ado::Currency::kEscala != 0);
        suma += *q;
    }
    if (!partida || suma != ado::Currency::FromDouble(Cantidad)) return false;
    MSFlexGrid1->SetRows(lotes.size() + 1);
    for (qsizetype i = 0; i < lotes.size(); ++i) {
        const long fila = static_cast<long>(i) + 1;
        MSFlexGrid1->SetTextMatrix(fila, 0,
                                   detalle::TextoDeCantidad(*detalle::CantidadTecleada(cantidades[i])));
        MSFlexGrid1->SetTextMatrix(fila, 1, lotes[i]);
        traidas_[1] << lotes[i].trimmed();
    }
    return true;
}

void FrmCargaLotesySeries::RehaceFilasDesde(long Fila) {
    ado::Currency usado;
    for (long f = 1; f <= Fila; ++f)
        usado += detalle::CantidadTecleada(MSFlexGrid1->TextMatrix(f, 0)).value_or(ado::Currency());
    const ado::Currency resto = ado::Currency::FromDouble(Cantidad) - usado;
    // Rows below that already take what is left stay as they are (a row's quantity typed again).
    ado::Currency debajo;
    bool validas = true;
    for (long f = Fila + 1; f < MSFlexGrid1->Rows(); ++f) {
        const std::optional<ado::Currency> q = detalle::CantidadTecleada(MSFlexGrid1->TextMatrix(f, 0));
        validas = validas && q && *q > ado::Currency();
        debajo += q.value_or(ado::Currency());
    }
    if (validas && debajo == resto) return;
    QStringList lotes;
    for (long f = Fila + 1; f < MSFlexGrid1->Rows(); ++f) lotes << MSFlexGrid1->TextMatrix(f, 1);
    const long filas = resto > ado::Currency() ? FilasDeCantidad(resto.ToDouble()) : 0;
    MSFlexGrid1->SetRows(Fila + filas + 1);
    for (long i = 1; i <= filas; ++i) {
        MSFlexGrid1->SetTextMatrix(
            Fila + i, 0,
            i < filas ? QStringLiteral("1")
                      : detalle::TextoDeCantidad(resto - ado::Currency::FromEntero(filas - 1)));
        MSFlexGrid1->SetTextMatrix(Fila + i, 1, i - 1 < lotes.size() ? lotes[i - 1] : QString());
    }
}

QString FrmCargaLotesySeries::FallaDeCantidades() const {
    if (!PorFila()) return QString();
    ado::Currency suma;
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
        const std::optional<ado::Currency> q = detalle::CantidadTecleada(MSFlexGrid1->TextMatrix(f, 0));
        if (!q || !(*q > ado::Currency()))
            return QStringLiteral("La cantidad de la fila %1 debe ser un número mayor a 0.").arg(f);
        suma += *q;
    }
    const ado::Currency linea = ado::Currency::FromDouble(Cantidad);
    if (suma == linea) return QString();
    return QStringLiteral("Las cantidades de las filas suman %1, y la línea lleva %2.")
        .arg(detalle::TextoDeCantidad(suma), detalle::TextoDeCantidad(linea));
}

QString FrmCargaLotesySeries::ListaDeCantidades() const {
    if (!PorFila()) return QString();
    const long filas = MSFlexGrid1->Rows() - 1;
    const ado::Currency linea = ado::Currency::FromDouble(Cantidad);
    QString lista = QStringLiteral("|");
    bool porUnidad = filas == FilasDeCantidad(Cantidad);
    for (long f = 1; f <= filas; ++f) {
        const ado::Currency q =
            detalle::CantidadTecleada(MSFlexGrid1->TextMatrix(f, 0)).value_or(ado::Currency());
        const ado::Currency unidad =
            f < filas ? ado::Currency::FromEntero(1) : linea - ado::Currency::FromEntero(filas - 1);
        porUnidad = porUnidad && q == unidad;
        lista += detalle::TextoDeCantidad(q) + u'|';
    }
    return porUnidad ? QString() : lista;
}

void FrmCargaLotesySeries::VerificaExistenciasEnGrilla() {
    if (EsConsultaDeSerieLote) VerificaExistenciasConsulta();
}

void FrmCargaLotesySeries::CompletaTodoIgual() {
    // Lots are copied down from row 1; serials never, as each unit has its own.
    const long columna = EsSerie ? (EsSerieYLote ? ColumnaLotes() : -1) : 1;
    if (columna < 0 || MSFlexGrid1->Rows() < 2 || columna >= MSFlexGrid1->Cols()) return;
    PasosConManejo paso(IgnoraErrores);
    const QString v = MSFlexGrid1->TextMatrix(1, columna).trimmed();
    if (v.isEmpty()) return;
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f)
        paso([&] {
            if (MSFlexGrid1->TextMatrix(f, columna).trimmed().isEmpty())
                MSFlexGrid1->SetTextMatrix(f, columna, v);
        });
}

QString FrmCargaLotesySeries::ListaDeColumna(long Columna) const {
    QString lista = QStringLiteral("|");
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
        const QString t = MSFlexGrid1->TextMatrix(f, Columna).trimmed();
        lista += (t.isEmpty() ? QStringLiteral("-") : t) + QStringLiteral("|");
    }
    return QString(lista).remove(QLatin1Char('|')).isEmpty() ? QString() : lista;
}

void FrmCargaLotesySeries::Text_Propiedades(TextBox& Texto, long Col) {
    if (EsConsultaDeSerieLote && (Col == 2 || Col == 3)) {
        Texto.SetDataField(QStringLiteral("Cantidad"));
        Texto.SetMaxLength(0);
        Texto.SetTag(QString());
        return;
    }
    Texto.SetDataField(QString());
    Texto.SetTag(QString());
    Texto.SetMaxLength(25);
}

// ---------------------------------------------------------------- cell editor

void FrmCargaLotesySeries::MsflexGridEdt(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyAscii) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("MsflexGridEdt"));
    paso([&] { Text_Propiedades(Edt, MsFlexGrid.Col()); });
    if (MsFlexGrid.Row() < MsFlexGrid.FixedRows() || MsFlexGrid.Col() < MsFlexGrid.FixedCols()) return;
    // In the consultation only the quantity taken is typed.
    if (EsConsultaDeSerieLote && MsFlexGrid.Col() != 3) return;
    paso([&] { dialogos::LlenaEditor(MsFlexGrid, Edt, KeyAscii); });
    paso([&] { dialogos::ColocaEditor(MsFlexGrid, Edt); });
    paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
    paso([&] { Edt.setFocus(); });
}

void FrmCargaLotesySeries::EditKeyCode(FlexGrid& MsFlexGrid, TextBox&, int KeyCode, int) {
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        if (e.Number == plataforma::errnum::InvalidProcedureCall ||
            e.Number == controles::errgrilla::FilaInvalida ||
            e.Number == controles::errgrilla::ColumnaInvalida)
            return pasos::Continuar;
        return gDB->TratamientoErrores(e, std::nullopt, QStringLiteral("EditKeyCode"));
    });
    paso([&] { dialogos::EnfocaGrilla(MsFlexGrid); });
    switch (KeyCode) {
        case controles::vbKeyReturn:
            paso([&] {
                if (EsConsultaDeSerieLote && MsFlexGrid.Col() != 3) {
                    MsFlexGrid.SetCol(3);
                    return;
                }
                if (MsFlexGrid.Row() < MsFlexGrid.Rows() - 1) MsFlexGrid.SetRow(MsFlexGrid.Row() + 1);
                if (EsConsultaDeSerieLote) MsFlexGrid.SetCol(3);
            });
            break;
        case controles::vbKeyUp:
            paso([&] {
                if (MsFlexGrid.Row() > MsFlexGrid.FixedRows()) MsFlexGrid.SetRow(MsFlexGrid.Row() - 1);
            });
            break;
        case controles::vbKeyDown:
            paso([&] {
                if (MsFlexGrid.Row() < MsFlexGrid.Rows() - 1) MsFlexGrid.SetRow(MsFlexGrid.Row() + 1);
            });
            break;
        default:
            break;
    }
    paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
}

void FrmCargaLotesySeries::CampoValida(TextBox& Texto) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("CampoValida"));
    HuboError = false;
    if (Texto.DataField().compare(QLatin1String("Cantidad"), Qt::CaseInsensitive) == 0) {
        const double v = Utilidades::TextoADoble(Texto.text().trimmed());
        QString mensaje;
        if (v < 0) {
            mensaje = QStringLiteral("La Cantidad no puede ser Menor a Cero");
        } else if (v != std::round(v)) {
            mensaje = QStringLiteral("No Puede Informase Cantidades que no Sean Enteras");
        } else {
            const long f = MSFlexGrid1->Row();
            QString lote = MSFlexGrid1->TextMatrix(f, 0);
            QString serie = MSFlexGrid1->TextMatrix(f, 1);
            if (!EsSerieYLote) {
                if (EsLote) serie = QStringLiteral("Ignorar");
                if (EsSerie) lote = QStringLiteral("Ignorar");
            }
            const double stock = Utilidades::TextoAMoneda(MSFlexGrid1->TextMatrix(f, 2)).ToDouble();
            if (v > stock && !lote.isEmpty() &&
                serie.compare(QLatin1String("ignorar"), Qt::CaseInsensitive) == 0)
                mensaje = QStringLiteral("La Cantidad supera a la cantidad disponible en Stock");
        }
        if (!mensaje.isEmpty()) {
            HuboError = true;
            operador::MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, kTituloAviso);
        }
        return;
    }
    // Refused, the text stays in the editor for the operator to mend.
    const long fila = MSFlexGrid1->Row();
    const long col = MSFlexGrid1->Col();
    // A row's own quantity: more than nothing, and no more than the rows above it leave of the
    // line; the rows below take what is left.
    if (PorFila() && col == 0) {
        const std::optional<ado::Currency> q = detalle::CantidadTecleada(Texto.text());
        ado::Currency antes;
        for (long f = 1; f < fila; ++f)
            antes += detalle::CantidadTecleada(MSFlexGrid1->TextMatrix(f, 0)).value_or(ado::Currency());
        const ado::Currency resto = ado::Currency::FromDouble(Cantidad) - antes;
        QString mensaje;
        if (!q)
            mensaje = detalle::RechazoDeCantidad(Texto.text());
        else if (!(*q > ado::Currency()))
            mensaje = QStringLiteral("La cantidad de la fila debe ser mayor a 0.");
        else if (*q > resto)
            mensaje =
                QStringLiteral("La fila %1 puede tomar hasta %2: lo que las filas anteriores dejan de %3.")
                    .arg(fila)
                    .arg(detalle::TextoDeCantidad(resto),
                         detalle::TextoDeCantidad(ado::Currency::FromDouble(Cantidad)));
        if (!mensaje.isEmpty()) {
            HuboError = true;
            operador::MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, kTituloAviso);
            return;
        }
        paso([&] {
            MSFlexGrid1->SetTextMatrix(fila, 0, detalle::TextoDeCantidad(*q));
            RehaceFilasDesde(fila);
        });
        return;
    }
    const QString rechazo =
        RechazoDeEntrada(MSFlexGrid1->TextMatrix(0, col), {fila}, Texto.text(), Traida(col, Texto.text()));
    if (!rechazo.isEmpty()) {
        HuboError = true;
        operador::MsgBox(rechazo, operador::vbOKOnly | operador::vbCritical, kTituloAviso);
        return;
    }
    paso([&] {
        if (fila != 1) return;
        MSFlexGrid1->SetTextMatrix(1, MSFlexGrid1->Col(), Texto.text().trimmed());
        CompletaTodoIgual();
    });
}

void FrmCargaLotesySeries::Toolbar1_ButtonClick(int Indice) {
    if (Indice != 1 && Indice != 2) return;
    dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit);
    const long col = MSFlexGrid1->Col();
    const QString v = Indice == 1 ? MSFlexGrid1->Text().trimmed() : QString();
    for (long f = MSFlexGrid1->Row() + 1; f < MSFlexGrid1->Rows(); ++f) MSFlexGrid1->SetTextMatrix(f, col, v);
}

// ---------------------------------------------------------------- accept and cancel

bool FrmCargaLotesySeries::Traida(long Columna, const QString& Texto) const {
    return AdmiteControlesTraidos && traidas_.value(Columna).contains(Texto.trimmed());
}

QString FrmCargaLotesySeries::FallaDeEntradas() {
    for (const long col : {ColumnaLotes(), ColumnaSeries()}) {
        if (col < 0 || col >= MSFlexGrid1->Cols()) continue;
        for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
            const QString texto = MSFlexGrid1->TextMatrix(f, col);
            if (RechazoDeEntrada(QString(), {f}, texto, Traida(col, texto)).isEmpty()) continue;
            // Every row holding the same entry (a copy filled down) is named at once, so that the
            // operator mends them all after one message.
            std::vector<long> filas;
            for (long o = f; o < MSFlexGrid1->Rows(); ++o)
                if (MSFlexGrid1->TextMatrix(o, col).trimmed() == texto.trimmed()) filas.push_back(o);
            const QString falla =
                RechazoDeEntrada(MSFlexGrid1->TextMatrix(0, col), filas, texto, Traida(col, texto));
            // The operator is taken to the cell to mend.
            MSFlexGrid1->SetRow(f);
            MSFlexGrid1->SetCol(col);
            return falla;
        }
    }
    return QString();
}

QString FrmCargaLotesySeries::FallaDeSeries() const {
    const long col = ColumnaSeries();
    if (!EsSerie || col < 0) return QString();
    QStringList vistas;
    long sinSerie = 0;
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
        const QString s = MSFlexGrid1->TextMatrix(f, col).trimmed();
        if (CeldaVacia(s)) {
            // With serial and quantity in one entry, a row may cover several units.
            if (FormatoSerieAsterisco) continue;
            // Units held without a serial go without one, as many as are held so.
            if (++sinSerie <= SinSerie) continue;
            return QStringLiteral("Debe informar el Número de Serie de la fila %1.").arg(f);
        }
        if (vistas.contains(s, Qt::CaseInsensitive))
            return QStringLiteral("El Número de Serie %1 está repetido.").arg(s);
        vistas << s;
    }
    return QString();
}

bool FrmCargaLotesySeries::CompruebaFormatoAsterisco() {
    if (!EsSerie || !FormatoSerieAsterisco) return true;
    const long col = ColumnaSeries();
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
        const QString s = MSFlexGrid1->TextMatrix(f, col).trimmed();
        if (!s.isEmpty() && !s.contains(QLatin1Char('*'))) {
            operador::MsgBox(
                QStringLiteral("Segun configuracion del sistema, debe informar NRODESERIE * CANTIDAD \r\n"
                               "Verifique la configuracion del sistema - Stock / Otros"),
                operador::vbOKOnly, plataforma::TituloAplicacion());
            return false;
        }
    }
    return true;
}

void FrmCargaLotesySeries::CmdAceptar_Click() {
    // The accept's handler names no routine.
    PasosConManejo paso = PasosConAviso(std::nullopt);
    // A value still in the editor counts as typed.
    paso([&] { dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit); });
    if (EsConsultaDeSerieLote) {
        bool acepta = false;
        paso([&] { acepta = AceptaConsulta(); });
        if (!acepta) return;
        Aceptado = true;
        done(QDialog::Accepted);
        return;
    }
    bool sigue = true;
    // Nothing typed is lost: a refused list keeps the dialog open with every row as typed (a
    // refused first row not yet copied into the others).
    if (!paso([&] {
            // Rows that do not add up are told before any blank row is filled.
            QString falla = FallaDeEntradas();
            if (falla.isEmpty()) falla = FallaDeCantidades();
            sigue = falla.isEmpty();
            if (sigue) return;
            operador::MsgBox(falla, operador::vbOKOnly | operador::vbCritical, kTituloAviso);
            // On the refused cell: what is typed next replaces it.
            MSFlexGrid1->SetFocus();
        }) ||
        !sigue)
        return;
    paso([&] { CompletaTodoIgual(); });
    if (!paso([&] { sigue = CompruebaFormatoAsterisco(); }) || !sigue) return;
    if (!paso([&] {
            const QString falla = FallaDeSeries();
            sigue = falla.isEmpty();
            if (!sigue) operador::MsgBox(falla, operador::vbOKOnly | operador::vbCritical, kTituloAviso);
        }) ||
        !sigue)
        return;
    QString lotes;
    QString series;
    QString cantidades;
    if (!paso([&] {
            if (ColumnaLotes() >= 0) lotes = ListaDeColumna(ColumnaLotes());
            if (ColumnaSeries() >= 0) series = ListaDeColumna(ColumnaSeries());
            // A serial that came joined to its lot goes back with it, wherever it now stands.
            if (GuardaLotesDeSeries()) lotes = LotesDeLasSeries();
            cantidades = ListaDeCantidades();
        }))
        return;
    Lotes = lotes;
    Series = series;
    Aceptado = true;
    Cantidades = cantidades;
    done(QDialog::Accepted);
}

void FrmCargaLotesySeries::CmdCancelar_Click() {
    // The line keeps what it had.
    if (!EsConsultaDeSerieLote) {
        Series = SeriesAnteriores;
        Lotes = LotesAnteriores;
    }
    done(QDialog::Rejected);
}

void FrmCargaLotesySeries::reject() {
    CmdCancelar_Click();
}

void RegistraFrmCargaLotesySeries() {
    formularios::RegistraCargaLotesySeries([] { return std::make_unique<FrmCargaLotesySeries>(); });
}

#pragma once
// "Consulta...": the lookup library's modal list window. Its caller (the lookup service, the
// option pickers) sets the public variables, shows it modally, reads the answer from the same
// variables once it hides, and releases it. It runs one SELECT statement and shows one column per
// field, with a search box above every column: typing selects the first row that starts with the
// text, F5 asks the server again with one more condition. Article rows take stock colours.
#include "components/SentenciasConsulta.h"
#include "components/VentanasConsulta.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Variant.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class Lib_FrmCons3 : public QDialog, public ContratoConsulta {
    Q_OBJECT

  public:
    explicit Lib_FrmCons3(QWidget* parent = nullptr);
    ~Lib_FrmCons3() override;

    // ---- the contract with the lookup service, beyond the one the tree window shares
    ado::Variant StkNivel1;
    ado::Variant StkNivel2;
    ado::Variant StkNivel3;
    ado::Variant StkNivel4;
    QString MuestraStock;
    QString ValoresDefault;
    bool CfgUsaConsultaLIKE = false;
    bool GrabarCfg = false;
    bool UsarUDBC = false;

    // ---- controls
    QLabel* Label1 = nullptr;
    QPushButton* CmdNuevo = nullptr;
    QPushButton* CmdTodos = nullptr;
    QWidget* picFields = nullptr;
    std::vector<QComboBox*> CmbSearch;
    QTreeWidget* ListView1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;
    QPushButton* CmdNueva = nullptr;

    // The window's load: runs the statement into columns and rows (also again for every server
    // search and "Nueva Busqueda"). Showing the window runs it when it has not run yet.
    void Form_Load();
    bool Cargada() const { return cargada_; }
    // The window's unload: the widths are saved when GrabarCfg asks for it, the rows removed.
    void Form_Unload();

    void Encolumnar();
    void Leer(long& Cdesde, int16_t Cuantas = 0);
    void CalcularAncho();
    // The 1-based row (in the list's order) whose cell of column `Clave` (0 the row's own text, k
    // the k-th further column) starts with `QueValor`, both trimmed and case ignored; 0 for none.
    long Busqueda(long Clave, const QString& QueValor) const;
    // The 1-based position of the column headed `Columna` (trimmed, case ignored); 0 for none.
    int16_t IndiceColumna(const QString& Columna) const;

    // A row added at the end of the list, with its own text only; with check boxes it can be
    // checked. The option pickers fill the list through it too.
    QTreeWidgetItem* AgregaFila(const QString& Texto);
    // A column added at the end, headed `Titulo`, `Twips` wide.
    void AgregaColumna(const QString& Titulo, long Twips);
    // Column k's width in twips (k from 1), as the width file keeps it.
    long AnchoColumna(int k) const;

    // Private state the tests look at.
    bool EsConsultaArticulos() const { return esConsultaArticulos_; }
    QString NombreTabla() const { return nombreTabla_; }
    QString SQLInicial() const { return sqlInicial_; }
    int IndiceFoco() const { return indiceFoco_; }

  public slots:
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdNueva_Click();
    void CmdNuevo_Click();
    void CmdTodos_Click();
    void ListView1_ColumnClick(int Columna);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void reject() override;

  private:
    void ArmaVentana();
    QComboBox* CreaCombo(int Indice);
    void UbicaCombos();
    void Layout();
    // Keys: the window's first, then the control's. True when the key was consumed.
    bool TeclaVentana(int KeyCode, int Shift);
    bool TeclaCombo(int Indice, int KeyCode, const QString& Texto);
    bool TeclaLista(int KeyCode, int Shift, const QString& Texto);
    void TipeaEnBusqueda(int KeyCode, const QString& Texto);
    void BuscaEnServidor(int Indice);
    void TipeoAdelantado(int Indice);
    void InformaFaltante();
    void CantidadConDialogo();
    void CambiaCantidad(double Paso);
    QString ValorDeColumna(QTreeWidgetItem* Fila, int Columna) const;
    QString ColorDeFila(const ado::Recordset& rs) const;
    void AgregaRegistro(const ado::Recordset& rs, const QString& Color);
    bool EsPreseleccionado(const ado::Recordset& rs) const;
    void LeeAnchosGuardados();
    void GuardaAnchos();

    bool cargada_ = false;
    bool descargada_ = false;
    bool esConsultaArticulos_ = false;
    QString sqlInicial_;
    // The statement's base and tail between server searches.
    consultas::EstadoBusqueda busqueda_;
    QString nombreTabla_;
    int indiceFoco_ = 0;
    std::vector<QString> camposCombo_;
    ado::Recordset rs_;
    long filasLeidas_ = 0;
    bool ordenada_ = false;
    int columnaOrden_ = 0;
    Qt::SortOrder orden_ = Qt::AscendingOrder;
};

#pragma once
// "Consulta": the lookup library's tree window. It shows the rows of a lookup statement (code
// first, description second) as a hierarchy of codes: the product families by their computed
// parent, or any statement by nesting each code under the longest code that begins it. The
// operator finds a node by typing or by F5, and the window returns the chosen code, or the codes
// of the checked nodes, to the lookup service.
#include "components/SentenciasConsulta.h"
#include "components/VentanasConsulta.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <vector>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Lib_FrmCons3Tree : public QDialog, public ContratoConsulta {
    Q_OBJECT

  public:
    explicit Lib_FrmCons3Tree(QWidget* parent = nullptr);
    ~Lib_FrmCons3Tree() override;

    // The contract is the list window's; CampoDevuelto is "IDFAMILIA", "IDPOSICION" or "CODIGO",
    // and only SQL, CheckBoxes, ValorDevuelto and Valores are used besides.

    // ---- controls
    QTreeWidget* TreeV = nullptr;
    std::vector<QComboBox*> CmbSearch;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;
    QPushButton* CmdNueva = nullptr;

    // The load: a new Valores and the tree built from SQL. Showing the window runs it once.
    void Form_Load();
    bool Cargada() const { return cargada_; }
    void Form_Unload();

    // The family tree, from the family view with each family's parent computed by the server.
    void ArmarTreeVFamilias();

    // The nodes in the order they were added, the root first.
    const std::vector<QTreeWidgetItem*>& Nodos() const { return nodos_; }
    // A node's code: its key without the leading "A".
    static QString CodigoDe(const QTreeWidgetItem* Nodo);

  public slots:
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdNueva_Click();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void reject() override;

  private:
    void ArmaVentana();
    void ArmaArbol();
    void ArmarTreeVAutomatico();
    // Clears the tree and adds the root; returns the rows of SQL (field by field), none on failure.
    std::vector<std::vector<ado::Variant>> LeeFilas(const QString& Rutina);
    QTreeWidgetItem* AgregaNodo(QTreeWidgetItem* Padre, const QString& Clave, const QString& Texto);
    void TipeoAdelantado();
    void BuscaEnServidor();
    void PropagaMarca(QTreeWidgetItem* Nodo);
    QString BuscaCodigo(const QString& Tabla, const QString& Codigo) const;

    bool cargada_ = false;
    bool propagando_ = false;
    // The statement's base and ORDER BY tail between server searches.
    consultas::EstadoBusqueda busqueda_;
    std::vector<QTreeWidgetItem*> nodos_;
    QHash<QString, QTreeWidgetItem*> porClave_;  // keys in lower case
};

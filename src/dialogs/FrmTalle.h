#pragma once
// "Información de los Talles, Colores, Sexos": the quantity of one line broken into combinations of
// size, colour and sex, each with its own quantity, handed back as two parallel pipe lists. The
// enabled sizes and colours come from the configuration, the article's defaults from its master.
#include "dialogs/Ventana.h"
#include "outside/ado/Variant.h"

#include <QString>

class QComboBox;
class QPushButton;

namespace controles {
class FlexGrid;
class FlexGridVista;
class TextBox;
}  // namespace controles

class FrmTalle : public dialogos::DialogoConCarga {
    Q_OBJECT

  public:
    explicit FrmTalle(QWidget* parent = nullptr);

    QString Talle;
    QString Color;
    QString Sexo;
    QString TalleColorSexo;  // in: the line's combinations; out: the accepted ones (a Cancel: as in)
    QString Cantidades;      // in and out, parallel to TalleColorSexo
    double CantidadPedida = 0;
    double CantidadRestante = 0;
    QString eIdArticulo;
    bool ePermiteModificarCantidades = false;

    QComboBox* dpdTalle = nullptr;
    QComboBox* dpdColor = nullptr;
    QComboBox* dpdSexo = nullptr;
    controles::TextBox* txtCantidad = nullptr;
    controles::FlexGrid* MSFlexGrid1 = nullptr;
    controles::FlexGridVista* VistaGrilla = nullptr;
    controles::TextBox* txtEdit = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;

    bool HuboError = false;

    double CantidadEnGrilla();
    void AsignarDatos();
    void TomarDatos();
    void BorraDatos();
    void CampoValida(controles::TextBox& Texto, bool xNumero = false);
    void MsflexKey(controles::FlexGrid& MsFlexGrid, int KeyCode);
    void EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode, int Shift);
    void MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii);
    bool ColEdit(long Col, long Row);
    void TextPropiedades(controles::TextBox& Texto, long Columna);
    void BlanqueaFila(controles::FlexGrid& MsFlexGrid, long Fila, long Desde = 0);
    bool ExisteEnGrid(const QString& Valor, long Fila = -1, long* FilaEncontrada = nullptr);
    void CmdAceptar_Click();
    void CmdCancelar_Click();

    // A quantity as the dialog reads it (the leading number, typed with a point or the locale's
    // decimal separator) and writes it (with a point, so that fractions survive the lists).
    static double CantidadDeTexto(const QString& Texto);
    static QString TextoDeCantidad(double Cantidad);

  protected:
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void Form_Load() override;

  private:
    void InicializaGrilla();
    ado::Currency TotalDeGrilla();
    void ProponerCantidad();
    void AgregaCombinacion(const QString& Talle, const QString& Color, const QString& Sexo,
                           const QString& Cantidad);
    void AgregaDesdeCampos();
    void LlenaLista(QComboBox& Lista, const QString& Clave);

    QString talleColorSexoDeLaLinea_;
    QString cantidadesDeLaLinea_;
};

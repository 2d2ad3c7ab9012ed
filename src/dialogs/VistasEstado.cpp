/*
 * Builds the widgets of the read-only state views and formats what they show. Each builder creates
 * its widget as a child of the window it is given, and that window then owns it. Colours come as
 * long Windows colour values converted by controles::ColorQt, and column widths come in twips
 * converted by controles::TwipsAPixeles. ArmaColumnas lays out an empty list, and EnsanchaColumnas
 * is meant to run after rows are added.
 */
#include "dialogs/VistasEstado.h"

#include "outside/controls/Conversiones.h"
#include "outside/maker/Utilidades.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace dialogos {

QLabel* EtiquetaTitulo(QWidget& Ventana, const QString& Texto) {
    auto* l = new QLabel(Texto, &Ventana);
    l->setAlignment(Qt::AlignCenter);
    EstiloEtiqueta(*l, 13.5, true, 0xC00000);
    return l;
}

QFrame* Linea(QWidget& Ventana, QFrame::Shape Forma) {
    auto* l = new QFrame(&Ventana);
    l->setFrameShape(Forma);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QPushButton* BotonAceptar(QDialog& Ventana) {
    auto* b = new QPushButton(QStringLiteral("Aceptar"), &Ventana);
    b->setObjectName(QStringLiteral("cmdAceptar"));
    // The view closes through done with Accepted, so the caller's exec returns QDialog::Accepted.
    QObject::connect(b, &QPushButton::clicked, &Ventana, [&Ventana] { Ventana.done(QDialog::Accepted); });
    return b;
}

QTreeWidget* ListaDeMovimientos(QWidget& Ventana) {
    auto* l = new QTreeWidget(&Ventana);
    l->setObjectName(QStringLiteral("LvwIRs"));
    l->setRootIsDecorated(false);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setMinimumSize(360, 140);
    return l;
}

QString TituloComprobante(const QString& tc, const QString& suc, const QString& Nro, const QString& Ltr) {
    // The parts are joined as given, with no padding: a point of sale or number must already have
    // its zeros. Only the letter's case is changed.
    return tc + QLatin1Char(' ') + suc + QLatin1Char('-') + Nro + QLatin1Char(' ') + Ltr.toUpper();
}

void MarcaAnulada(QLabel& Titulo) {
    QPalette p = Titulo.palette();
    p.setColor(QPalette::WindowText, *controles::ColorQt(255));
    Titulo.setPalette(p);
    Titulo.setText(Titulo.text() + QStringLiteral(" (Anulada)"));
}

void EstiloEtiqueta(QLabel& Etiqueta, double Puntos, bool Negrita, long Color) {
    QFont f = Etiqueta.font();
    f.setPointSizeF(Puntos);
    f.setBold(Negrita);
    Etiqueta.setFont(f);
    QPalette p = Etiqueta.palette();
    p.setColor(QPalette::WindowText, *controles::ColorQt(Color));
    Etiqueta.setPalette(p);
}

void ArmaColumnas(QTreeWidget& Lista, const std::vector<std::pair<QString, long>>& Columnas) {
    // clear removes every row before the columns are reset.
    Lista.clear();
    Lista.setColumnCount(static_cast<int>(Columnas.size()));
    QStringList cabeceras;
    for (const auto& c : Columnas) cabeceras << c.first;
    Lista.setHeaderLabels(cabeceras);
    for (int i = 0; i < static_cast<int>(Columnas.size()); ++i)
        Lista.setColumnWidth(i, controles::TwipsAPixeles(Columnas[static_cast<size_t>(i)].second));
}

void EnsanchaColumnas(QTreeWidget& Lista) {
    // Columns can only grow. For example, a column laid out at 100 px whose texts need 60 returns
    // to 100, while one whose texts need 140 keeps 140.
    for (int i = 0; i < Lista.columnCount(); ++i) {
        const int ancho = Lista.columnWidth(i);
        Lista.resizeColumnToContents(i);
        if (Lista.columnWidth(i) < ancho) Lista.setColumnWidth(i, ancho);
    }
}

void VentanaFija(QDialog& Ventana) {
    // No minimise or maximise hint is listed, so those buttons do not appear; the fixed-size hint
    // gives a fixed border on Windows.
    Ventana.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QString TextoDeCampo(const ado::Variant& Valor) {
    // Only the date part is shown, as dd/MM/yyyy, and any time of day is dropped; every other type
    // goes through CampoATexto.
    if (Valor.tipo() == ado::Variant::Tipo::Date)
        return Valor.ToDate().date().toString(QStringLiteral("dd/MM/yyyy"));
    return Dovrant2::Utilidades::CampoATexto(Valor);
}

}  // namespace dialogos

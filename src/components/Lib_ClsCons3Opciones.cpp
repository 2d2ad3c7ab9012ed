// The lookup service's plain pickers: the list window as a one-column list of options, or of the
// lines of a text file, with no database behind it.
#include "components/Lib_ClsCons3.h"
#include "components/Lib_FrmCons3.h"
#include "outside/controls/Conversiones.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "session/ManejoErrores.h"
#include "session/MascarasConsulta.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Width given to each character of the longest text, 120 twips or 8 pixels at 15 twips to a pixel.
constexpr long kTwipsPorCaracter = 120;

// The options: the inner array when the first element is itself one.
QStringList Elementos(const QVariantList& Opc) {
    // Both [["A","B"]] and ["A","B"] give A and B. When the first element is a list, every other
    // element is dropped.
    QVariantList lista = Opc;
    if (!Opc.isEmpty() &&
        (Opc.front().typeId() == QMetaType::QVariantList || Opc.front().typeId() == QMetaType::QStringList))
        lista = Opc.front().toList();
    QStringList elementos;
    for (const QVariant& v : lista) elementos << v.toString();
    return elementos;
}

}  // namespace

QString Lib_ClsCons3::Opciones(const QString& Titulo, bool Marcas, const QStringList& Elementos) {
    Lib_FrmCons3 ventana(QApplication::activeWindow());
    PasosConManejo paso(IgnoraErrores);
    paso([&] { ventana.Form_Load(); });
    paso([&] {
        ventana.setWindowTitle(Titulo);
        ventana.CmdNueva->hide();
        ventana.OrdenarPorLwv = true;
        ventana.SQL.clear();
        ventana.gConnString.clear();
        // The answer's column has the same name as the only column, which is headed by the title.
        ventana.CampoDevuelto = Titulo;
        ventana.CheckBoxes = Marcas;
        ventana.ListView1->setColumnCount(0);
        ventana.ListView1->header()->setStretchLastSection(true);
        // The only column spans the list's visible width, given in twips.
        ventana.AgregaColumna(Titulo, controles::PixelesATwips(ventana.ListView1->viewport()->width()));
    });
    qsizetype largo = Titulo.size();
    for (const QString& elemento : Elementos) {
        paso([&] {
            // With marks, the first character is a flag and is not shown. "1Rojo" shows Rojo
            // checked, and "0Azul" shows Azul unchecked.
            QTreeWidgetItem* fila = ventana.AgregaFila(Marcas ? elemento.mid(1) : elemento);
            if (Marcas && elemento.startsWith(QLatin1Char('1'))) fila->setCheckState(0, Qt::Checked);
            // The length counts the flag character too.
            largo = std::max(largo, elemento.size());
        });
    }
    paso([&] {
        QScreen* pantalla = QGuiApplication::primaryScreen();
        const long anchoPantalla =
            pantalla ? controles::PixelesATwips(pantalla->availableGeometry().width()) : 0;
        // Thirty characters give 3600 twips, cut down to the screen's free width when that is
        // narrower.
        const long ancho = kTwipsPorCaracter * static_cast<long>(largo);
        ventana.resize(controles::TwipsAPixeles(ancho < anchoPantalla ? ancho : anchoPantalla),
                       ventana.height());
    });
    paso([&] { operador::EjecutaModal(ventana); });
    QString respuesta;
    paso([&] {
        // With marks, the checked texts go to Valores and the result stays "". Without them, the
        // picked text is returned.
        if (Marcas)
            Valores = ventana.Valores;
        else
            respuesta = ventana.ValorDevuelto.ToText();
    });
    paso([&] { ventana.Form_Unload(); });
    return respuesta;
}

QString Lib_ClsCons3::CheckOpciones(const QString& Titulo, const Coleccion&, const QVariantList& Opc) {
    // The picker's result is dropped, so this always returns "".
    Opciones(Titulo, true, Elementos(Opc));
    return QString();
}

QString Lib_ClsCons3::MenuOpciones(const QString& Titulo, const QVariantList& Opc) {
    return Opciones(Titulo, false, Elementos(Opc));
}

QString Lib_ClsCons3::ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString&) {
    if (!ExisteArchivo(QueArchivo)) {
        operador::MsgBox("No existe el archivo " + QueArchivo + " que desea consultar consulta ",
                         operador::vbOKOnly, plataforma::TituloAplicacion());
        return QString();
    }
    QStringList lineas =
        plataforma::LeeArchivoCp1252(QString(QueArchivo).remove(QLatin1Char('"'))).split(QLatin1Char('\n'));
    for (QString& l : lineas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The end of the last line is not a line of its own.
    if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
    return Opciones(Titulo, false, lineas);
}

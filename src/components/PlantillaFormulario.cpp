#include "components/PlantillaFormulario.h"

#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "db/Pasos.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QFile>

namespace plantilla {

using controles::MatrizControles;
using controles::TextBox;
using Dovrant2::Utilidades;

namespace {

constexpr long kErrorAccesoArchivo = 75;  // path or file access error

// Shows the refusal and selects what caused it in the field.
bool Rechaza(TextBox& Caja, const QString& Mensaje, qsizetype Desde, qsizetype Largo) {
    operador::MsgBox(Mensaje, operador::vbCritical | operador::vbOKOnly, QStringLiteral("ATENCIÓN"));
    Caja.SetSelStart(static_cast<long>(Desde));
    Caja.SetSelLength(static_cast<long>(Largo));
    Caja.setFocus();
    return false;
}

// A text as HTML text: the characters that would open a tag, an entity or end an attribute
// stand for themselves.
QString TextoHTML(const QString& Texto) {
    QString t = Texto.toHtmlEscaped();
    return t.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

}  // namespace

bool ValidarSentenciaSQL(MatrizControles<TextBox>& TxtFields) {
    // The text is read afresh for every test, as the operator may have changed it meanwhile.
    const auto caja = [&]() -> TextBox& {
        return TxtFields(gTexto->ClsID(QStringLiteral("sql"), TxtFields));
    };

    const struct {
        const char* palabra;
        const char* mensaje;
    } prohibidas[] = {
        {"TRUNCATE", "No está permitido usar el comando TRUNCATE!!!"},
        {"DELETE", "No está permitido usar el comando DELETE!!!"},
        {"DROP", "No está permitido usar el comando DROP!!!"},
    };
    for (const auto& p : prohibidas) {
        const QString palabra = QString::fromLatin1(p.palabra);
        const qsizetype donde = caja().Text().indexOf(palabra, 0, Qt::CaseInsensitive);
        if (donde >= 0) return Rechaza(caja(), QString::fromUtf8(p.mensaje), donde, palabra.size());
    }

    ado::Recordset esquema = gDB->gCnn->OpenSchema(ado::adSchemaTables);
    if (esquema.BOF() && esquema.EOF()) return true;
    for (; !esquema.EOF(); esquema.MoveNext()) {
        const QString nombre = Utilidades::CampoATexto(esquema("TABLE_NAME").Value());
        if (nombre.isEmpty() || nombre.compare(QLatin1String("V_MA_PRECIOS"), Qt::CaseInsensitive) == 0 ||
            nombre.compare(QLatin1String("TMP_REPCAR"), Qt::CaseInsensitive) == 0)
            continue;
        const qsizetype donde = caja().Text().indexOf(nombre, 0, Qt::CaseInsensitive);
        if (donde < 0) continue;
        const bool vista = Utilidades::CampoATexto(esquema("TABLE_Type").Value())
                               .compare(QLatin1String("VIEW"), Qt::CaseInsensitive) == 0;
        const QString mensaje = vista ? QStringLiteral("No está permitido hacer referencia a la vista ") +
                                            nombre.toUpper() + QStringLiteral(" !!!")
                                      : QStringLiteral("No está permitido hacer referencia a la tabla ") +
                                            nombre.toUpper() + QStringLiteral("!!!");
        Rechaza(caja(), mensaje, donde, nombre.size());
        gDB->CierraRecordset(esquema);
        return false;
    }
    return true;
}

void ExportarGrillaHTML(const QString& Ruta, controles::FlexGrid& Grilla, const QString& Caption) {
    QFile archivo(Ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw plataforma::RuntimeError(kErrorAccesoArchivo,
                                       QStringLiteral("Error de acceso a la ruta o el archivo: ") + Ruta,
                                       QStringLiteral("ExportarGrillaHTML"));
    const auto linea = [&](const QString& texto) {
        const QByteArray bytes = plataforma::ACp1252(texto + QStringLiteral("\r\n"));
        if (archivo.write(bytes) != bytes.size())
            throw plataforma::RuntimeError(kErrorAccesoArchivo,
                                           QStringLiteral("Error de acceso a la ruta o el archivo: ") + Ruta,
                                           QStringLiteral("ExportarGrillaHTML"));
    };

    linea(QStringLiteral("<html>"));
    linea(QString());
    linea(QStringLiteral("</head>"));
    linea(QString());
    linea(QStringLiteral("<body background=\"") +
          TextoHTML(Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("stone.jpg")) +
          QStringLiteral("\" text=\"navy\">"));
    linea(QStringLiteral("<br>"));
    linea(QStringLiteral("<H1 ALIGN = CENTER>") + TextoHTML(Caption) + QStringLiteral("</H1>"));
    linea(QStringLiteral("<HR>"));
    linea(QStringLiteral("<br>"));
    linea(QStringLiteral("<br>"));
    linea(QStringLiteral("<TABLE Border=2 ALIGN = CENTER>"));
    linea(QStringLiteral("<TR>"));
    for (long c = 0; c < Grilla.Cols(); ++c)
        linea(QStringLiteral("<TH bgcolor = \"yellow\">") + EspaciosHTML(6) +
              TextoHTML(Grilla.TextMatrix(0, c).trimmed()) + EspaciosHTML(6));
    for (long r = 1; r < Grilla.Rows(); ++r) {
        QString fila = QStringLiteral("<TR> ");
        Grilla.SetRow(r);
        for (long c = 0; c < Grilla.Cols(); ++c) {
            Grilla.SetCol(c);
            const QString texto = Grilla.TextMatrix(r, c).trimmed();
            fila += QStringLiteral("<TD>") + (texto.isEmpty() ? QStringLiteral("&nbsp") : TextoHTML(texto));
        }
        linea(fila);
    }
    linea(QStringLiteral("</TABLE>"));
    linea(QStringLiteral("</BODY>"));
    linea(QStringLiteral("</HTML>"));
}

QString EspaciosHTML(int16_t Cantidad) {
    if (Cantidad == 1) return QStringLiteral("&nbsp");
    QString espacios;
    for (int16_t i = 0; i < Cantidad; ++i) espacios += QStringLiteral("&nbsp;");
    return espacios;
}

void AsignarDatos(const MatrizControles<TextBox>& TxtFields) {
    static const QStringList kCamposDeOtroOrigen = {
        QStringLiteral("CodigoDesde"), QStringLiteral("CodigoHasta"), QStringLiteral("Descripcion"),
        QStringLiteral("RubroDesde"),  QStringLiteral("RubroHasta"),  QStringLiteral("RUTAARCHIVO"),
        QStringLiteral("PASSWORD"),    QStringLiteral("SQL")};
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return Utilidades::TrataError(e, std::nullopt, QStringLiteral("Asignar Datos"));
    });
    for (auto [indice, caja] : TxtFields.Elementos()) {
        paso([&] {
            // Such a field would be filled here; neither main form has one.
            static_cast<void>(kCamposDeOtroOrigen.contains(caja->DataField(), Qt::CaseInsensitive));
        });
        if (paso.Salio()) return;
    }
}

void ComboKeyPress(int16_t& KeyAscii) {
    KeyAscii = 0;
}

void ComboKeyDown(int16_t& KeyCode, int16_t Shift) {
    Q_UNUSED(Shift);
    if (KeyCode == controles::vbKeyDelete) KeyCode = 0;
}

}  // namespace plantilla

/*
 * Holds the default lookup masks as a static table and turns each into a fixed-width record.
 * CreaArchivoConsultas reads what the file already holds, trims it to whole records and appends
 * one record per default through Registro. It then replaces the file through QSaveFile.
 * DesdeRegistro slices a record back into its four fields at the same widths, and ExisteArchivo
 * only checks whether a path opens.
 */
#include "session/MascarasConsulta.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/RuntimeError.h"
#include "session/ModGlobal.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The title and fields of a default are trimmed when loaded and the table is not, but its trailing
// blanks fall into the blank padding anyway.
struct Mascara {
    const char* titulo;
    const char* tabla;
    const char* campos;
};

// The masks every program folder starts with, in the order the lookup service meets them.
constexpr Mascara kMascarasIniciales[] = {
    {"ARTICULOS", "V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|"},
    {"CLIENTES", "VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|"},
    {"PROVEEDORES", "VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|"},
    {"CONTACTOS", "MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|Localidad|Telefono|"},
    {"VENDEDORES", "V_TA_VENDEDORES", "|NOMBRE|IDVENDEDOR|"},
    {"TECNICOS", "V_TA_TECNICOS", "|NOMBRE|IDTECNICO|"},
    {"MANTENIMIENTOS", "V_MA_MANTENIMIENTOS", "|DESCRIPCION|CODIGO|"},
    {"CUENTAS", "MA_CUENTAS", "|DESCRIPCION|CODIGO|"},
    {"TAREAS", "V_TA_Tareas  ", "|Descripcion|IdTarea| "},
    {"UnidadNegocio", "V_TA_UnidadNegocio", "|Descripcion|Codigo|"},
    {"DEPOSITO", "V_TA_DEPOSITO", "|Descripcion|IdDeposito|"},
};

[[noreturn]] void FallaArchivo(const QString& ruta, const QString& causa) {
    throw plataforma::RuntimeError(75, "Error de acceso a la ruta o el archivo: " + ruta + " (" + causa + ")",
                                   "ModGlobal");
}

}  // namespace

QByteArray MascaraConsulta::Registro() const {
    using Dovrant2::Utilidades;
    // The widths are 100, 100, 500 and 500 plus CR LF, giving 1202 characters at one byte each in
    // Windows-1252. A default's filter is empty, so it becomes 500 blanks.
    const QString texto = Utilidades::AjustaAncho(TituloConsulta, kTitulo) +
                          Utilidades::AjustaAncho(TablaConsulta, kTabla) +
                          Utilidades::AjustaAncho(CamposConsulta, kCampos) +
                          Utilidades::AjustaAncho(FiltroConsulta, kFiltro) + "\r\n";
    return plataforma::ACp1252(texto);
}

MascaraConsulta MascaraConsulta::DesdeRegistro(const QByteArray& registro) {
    QByteArray bytes = registro.left(kLargo);
    // A 1190-byte record gets 12 zero bytes, so its filter ends in Chr(0)s. The closing CR LF is
    // never read into a field.
    if (bytes.size() < kLargo) bytes.append(QByteArray(kLargo - bytes.size(), '\0'));
    MascaraConsulta m;
    qsizetype desde = 0;
    // Each call reads the next slice, so the four calls below must keep Registro's order, at
    // offsets 0, 100, 200 and 700.
    const auto campo = [&](int ancho) {
        const QString texto = plataforma::DesdeCp1252(bytes.mid(desde, ancho));
        desde += ancho;
        return texto;
    };
    m.TituloConsulta = campo(kTitulo);
    m.TablaConsulta = campo(kTabla);
    m.CamposConsulta = campo(kCampos);
    m.FiltroConsulta = campo(kFiltro);
    return m;
}

void CreaArchivoConsultas() {
    const QString ruta = gAjustesConsultas.gRutaMascaraConsultas;

    // The records already there stay; a partial record at the end is dropped, as the writer
    // always went on after the last complete record.
    QByteArray contenido;
    QFile previo(ruta);
    if (previo.exists()) {
        if (!previo.open(QIODevice::ReadOnly)) FallaArchivo(ruta, previo.errorString());
        contenido = previo.readAll();
        // For 2500 bytes, 2500 / 1202 = 2 whole records, so 2404 bytes stay and 96 are dropped.
        contenido.truncate(contenido.size() / MascaraConsulta::kLargo * MascaraConsulta::kLargo);
        previo.close();
    }

    for (const Mascara& m : kMascarasIniciales) {
        MascaraConsulta registro;
        registro.TituloConsulta = QString::fromLatin1(m.titulo).trimmed();
        registro.TablaConsulta = QString::fromLatin1(m.tabla);
        registro.CamposConsulta = QString::fromLatin1(m.campos).trimmed();
        contenido += registro.Registro();
    }

    // Written beside it and renamed over it: a crash leaves the old file or none, never half a one.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) FallaArchivo(ruta, archivo.errorString());
    // A short write counts as a failure, and before commit nothing reaches the named file.
    if (archivo.write(contenido) != contenido.size()) FallaArchivo(ruta, archivo.errorString());
    if (!archivo.commit()) FallaArchivo(ruta, archivo.errorString());
}

bool ExisteArchivo(const QString& Ruta) {
    // Quotes are removed from anywhere in the path, not only its ends.
    const QString ruta = QString(Ruta).remove('"');
    if (ruta.isEmpty() || QFileInfo(ruta).isDir()) return false;
    QFile f(ruta);
    // Any failure to open, including a missing file or denied access, returns false.
    const bool abre = f.open(QIODevice::ReadOnly);
    f.close();
    return abre;
}

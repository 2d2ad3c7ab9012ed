// Schema probes read the database's own catalogue, so they pass through neither the row-security
// rewrite nor the Oracle translation; and the column addition that builds on them.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Pasos.h"
#include "outside/ado/Tipos.h"
#include "outside/operator/Operador.h"

namespace {

using plataforma::RuntimeError;

// Whether a catalogue rowset holds `nombre` in its column `columna`, names trimmed and compared
// without regard to case.
bool Contiene(ado::Recordset& rs, const char* columna, const QString& nombre) {
    if (rs.BOF() && rs.EOF()) return false;
    for (; !rs.EOF(); rs.MoveNext())
        if (rs(columna).Value().ToText().trimmed().compare(nombre.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A probe's failure goes to the error dialog; only Retry asks the catalogue again, and a probe
// that did not answer finds nothing.
int AvisoDeSonda(const RuntimeError& e) {
    return gDB->TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("VerificaCampos"));
}

}  // namespace

bool DB_Dll::ExisteTablaDB(const QString& Tabla) {
    bool existe = false;
    pasos::EjecutaPaso(
        [&] {
            ado::Recordset rs = gCnn->OpenSchema(ado::adSchemaTables);
            existe = Contiene(rs, "TABLE_NAME", Tabla);
        },
        AvisoDeSonda);
    return existe;
}

bool DB_Dll::ExisteCampoDB(const QString& Tabla, const QString& Campo) {
    // An Oracle catalogue is not named after the data source: the table alone restricts it there.
    const bool oracle = gDB->gProveedor.contains(QLatin1String("ORACLE"), Qt::CaseInsensitive);
    bool existe = false;
    pasos::EjecutaPaso(
        [&] {
            ado::Recordset rs =
                gCnn->OpenSchema(ado::adSchemaColumns, {oracle ? ado::Variant() : ado::Variant(gDBName),
                                                        ado::Variant(), ado::Variant(Tabla), ado::Variant()});
            existe = Contiene(rs, "COLUMN_NAME", Campo);
        },
        AvisoDeSonda);
    return existe;
}

void DB_Dll::AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                      const std::optional<ado::Variant>& ValorDefault) {
    const QString nulos = PermiteNulos ? QStringLiteral(" Null ") : QStringLiteral(" Not Null ");
    const QString defecto = ValorDefault ? " CONSTRAINT DF_" + Tabla.trimmed() + "_" + Campo.trimmed() +
                                               " DEFAULT (" + ValorDefault->ToText() + ")"
                                         : QString();
    QString sentencia = "ALTER TABLE dbo." + Tabla + " ADD " + Campo + " " + Tipo + nulos + defecto;
    long filas = 0;
    // The statement reports its failure in the connection's errors, never by raising.
    EjecutaConsultaSQL(sentencia, &filas);
}

bool DB_Dll::VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar, const QString& Tipo,
                        bool PermiteNulos, const std::optional<ado::Variant>& ValorDefault) {
    if (!ExisteTablaDB(Tabla)) return false;
    if (ExisteCampoDB(Tabla, Campo)) return true;
    if (!Agregar) return false;
    AddField(Tabla, Campo, Tipo, PermiteNulos, ValorDefault);
    return ExisteCampoDB(Tabla, Campo);
}

// A local database file instead of a server (on this platform a file of the embedded engine), the
// provider names and the helpers that take object and file names apart.
#include "db/DB_Dll.h"
#include "outside/ado/Engine.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"

#include <cstdint>

namespace {

using plataforma::RuntimeError;

[[noreturn]] void ArgumentoNoValido() {
    throw RuntimeError(plataforma::errnum::InvalidProcedureCall,
                       QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

// The engine's answers that mean the file is missing, unusable or misnamed: 4060 is the embedded
// engine's "no such database"; the others are the states a file engine reports for the same.
bool ArchivoNoUtilizable(const ado::Error& e) {
    return e.NativeError == 4060 || e.SQLState == QLatin1String("3024") ||
           e.SQLState == QLatin1String("3051") || e.SQLState == QLatin1String("3044");
}

bool ClaveNoValida(const ado::Error& e) {
    return e.SQLState == QLatin1String("3031");
}

}  // namespace

void DB_Dll::OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD) {
    auto eligeArchivo = [this]() {
        CmdDlg->TituloDialogo = QStringLiteral("Buscar Base de Datos");
        CmdDlg->FiltroArchivos = QStringLiteral("Base de Datos local |*.db");
        CmdDlg->MuestraAbrir();
        if (CmdDlg->Cancelado()) return false;
        gDBName = CmdDlg->NombreArchivo();
        return true;
    };
    QString itemClave;  // the password item, once the engine asked for one
    bool claveGuardadaProbada = false;
    for (;;) {
        if (gDBName.trimmed().isEmpty() && !eligeArchivo()) return;
        // Every value as a value of its own: none can add an item to the text.
        QString texto = ConnString.isEmpty()
                            ? "PROVIDER=" + ado::ValorOdbc(gProveedor) + ";" +
                                  "Data Source =" + ado::ValorOdbc(gDBName) + ";" + CadenaID + "=" +
                                  ado::ValorOdbc(gUsuario) + ";" + CadenaPWD + "=" +
                                  ado::ValorOdbc(gUserPassWord) + ";" + gExtended
                            : ConnString;
        texto += itemClave;
        try {
            gCnn->Open(texto, QString(), QString(), -1);
            gConnString = texto;
            return;
        } catch (const RuntimeError& e) {
            const ado::Errors& errores = gCnn->Errors();
            if (errores.Count() > 0 && ArchivoNoUtilizable(errores.Item(0))) {
                if (!eligeArchivo()) return;
                continue;
            }
            if (errores.Count() > 0 && ClaveNoValida(errores.Item(0))) {
                // The stored password is tried once; after that the operator is asked.
                if (gIgnoraPassWord && !claveGuardadaProbada) {
                    claveGuardadaProbada = true;
                    itemClave = "Jet OLEDB:Database Password=" + ado::ValorOdbc(gUserPassWord) + ";";
                    continue;
                }
                // Typed unseen, as any password.
                const QString clave = operador::InputBoxClave(QStringLiteral("ingrese el password:"),
                                                              QStringLiteral("Password Access"));
                if (clave.isEmpty()) return;
                itemClave = " Jet OLEDB:Database Password=" + ado::ValorOdbc(clave) + ";";
                continue;
            }
            operador::MsgBox(DB_Dll::NumeroDeError(e.Number()) + "  " + e.Err().Description,
                             operador::vbOKOnly + operador::vbCritical, plataforma::TituloAplicacion());
            return;
        }
    }
}

QString DB_Dll::stSTF(QString& rsName, int rnPart) {
    const qsizetype punto = rsName.indexOf('.');
    if (punto >= 0 && rsName.indexOf('.', punto + 1) >= 0) return StripOwner(rsName);
    if (rnPart == 0) {
        if (punto < 0) ArgumentoNoValido();
        return rsName.left(punto);
    }
    return punto < 0 ? rsName : rsName.mid(punto + 1);
}

QString DB_Dll::AddBrackets(const QString& rObjName) {
    if (rObjName.contains(' ') && !rObjName.startsWith('[')) return "[" + rObjName + "]";
    return rObjName;
}

QString DB_Dll::StripConnect(const QString& rsTblName) {
    const qsizetype flecha = rsTblName.indexOf(QLatin1String("->"));
    if (flecha < 0) return rsTblName;
    if (flecha == 0) ArgumentoNoValido();
    // The blank in front of the arrow goes too.
    return rsTblName.left(flecha - 1);
}

QString DB_Dll::StripBrackets(const QString& rsObjName) {
    if (!rsObjName.startsWith('[')) return rsObjName;
    if (rsObjName.size() < 2) ArgumentoNoValido();
    return rsObjName.mid(1, rsObjName.size() - 2);
}

QString DB_Dll::StripOwner(QString& rsTblName) {
    const qsizetype punto = rsTblName.indexOf('.');
    if (punto >= 0) rsTblName = rsTblName.mid(punto + 1);
    return rsTblName;
}

QString DB_Dll::StripFileName(const QString& rsFileName) {
    // Either separator: paths come from this machine and from the family's Windows settings.
    const qsizetype barra = qMax(rsFileName.lastIndexOf('\\'), rsFileName.lastIndexOf('/'));
    return barra < 0 ? QString() : rsFileName.left(barra);
}

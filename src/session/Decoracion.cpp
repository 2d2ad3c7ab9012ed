#include "session/Decoracion.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/SkinFramework.h"
#include "outside/controls/StatusBar.h"
#include "outside/maker/DialogoError.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Plataforma.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"

#include <QCoreApplication>
#include <QIcon>
#include <QVersionNumber>
#include <QWidget>
#include <cmath>
#include <limits>

namespace {

using Dovrant2::Utilidades;
using plataforma::RuntimeError;

constexpr long kObjetoSinMiembro = 438;
constexpr long kDesbordamiento = 6;
constexpr int kAnchoCaja = 4;

// The INI's number rounded as the family rounds to a 16-bit integer (a tie to the even number).
int16_t EnteroCorto(double n) {
    const double r = std::nearbyint(n);
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        throw RuntimeError(kDesbordamiento, QStringLiteral("Desbordamiento"), QStringLiteral("ModGlobal"));
    return static_cast<int16_t>(r);
}

struct Skin {
    QString archivo;  // below the program folder's "Styles"
    QString ajustes;
};

Skin SkinDeEstilo(int16_t estilo) {
    switch (estilo) {
        case 1:
            return {QStringLiteral("Vista.cjstyles"), QString()};
        case 2:
            return {QStringLiteral("WinXP.Luna.cjstyles"), QString()};
        case 3:
            return {QStringLiteral("WinXP.Royale.cjstyles"), QString()};
        case 4:
            return {QStringLiteral("iTunes"), QStringLiteral("Normalitunes.ini")};
        default:
            return {QStringLiteral("Office2007.cjstyles"), QString()};
    }
}

// A control the form holds under that name; the program reaches them by name at run time.
template <class T>
T* Control(QWidget& Formulario, const char* nombre) {
    return Formulario.findChild<T*>(QString::fromLatin1(nombre));
}

// The class name of the form, without the namespace it may live in.
QString TipoDeFormulario(const QWidget& Formulario) {
    const QString nombre = QString::fromLatin1(Formulario.metaObject()->className());
    return nombre.mid(nombre.lastIndexOf(QLatin1String("::")) + 1).remove(QLatin1Char(':'));
}

// The cash box's description, both sides of the search trimmed, errors ignored.
QString DescripcionCaja(const QString& tabla) {
    return gDB
        ->DatosTabla(tabla, gCaja, QStringLiteral("Descripcion"), QStringLiteral("IdCajas"),
                     ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true, true)
        .ToText();
}

// Registers the session's cash box. The statement never raises: a failure is read from the
// connection and goes to the module's error log, so that a cash box without its row does not pass
// unnoticed (nothing is shown while the form loads).
void RegistraCaja() {
    QString sql = "INSERT INTO @Admin_V_TA_Cajas (IDCAJAS,DESCRIPCION) VALUES(" +
                  literales::Codigo(gCaja, kAnchoCaja) + "," +
                  DB_Dll::SQLValue("CAJA " + gCaja, "'").ToText() + ")";
    gDB->EjecutaConsultaSQL(sql);
    ado::Errors& errores = gDB->gCnn->Errors();
    if (errores.Count() == 0) return;
    const ado::Error& e = errores[0];
    Dovrant2::AnotaErrorDeModulo(
        {e.Number != 0 ? e.Number : e.NativeError,
         "No se pudo registrar la caja " + gCaja.trimmed() + " en V_TA_Cajas: " + e.Description, e.Source},
        QStringLiteral("ActualizaBarraEstado"));
    errores.Clear();
}

}  // namespace

QString VersionPrograma() {
    return QStringLiteral(DEPOSITO_VERSION);
}

QString TextoVersion(const QString& Version) {
    const QVersionNumber v = QVersionNumber::fromString(Version);
    return QStringLiteral("V.%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

void AplicaSkin(QWidget& Formulario) {
    const QString seccion = Dovrant2::Sistema::NombreUsuarioWindows().toUpper() + "Styles";
    gEstiloSkin = EnteroCorto(ado::NumeroInicial(gIni->LeeIni("quelmar.ini", seccion, "Styles", "1")));

    const Skin skin = SkinDeEstilo(gEstiloSkin);
    const QString archivo = Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + "Styles" +
                            plataforma::Separador() + skin.archivo;

    auto* control = Control<controles::SkinFramework>(Formulario, "SkinFramework1");
    if (control == nullptr) {
        throw RuntimeError(kObjetoSinMiembro, QStringLiteral("El objeto no admite esta propiedad o método"),
                           QStringLiteral("ModGlobal"));
    }
    control->LoadSkin(archivo, skin.ajustes);
    control->ApplyWindow(&Formulario);
    control->SetApplyOptions(control->ApplyOptions() | 1);
}

void AplicaIconoYBarras(QWidget& Formulario) {
    PasosConManejo paso(IgnoraErrores);
    // The icon is compiled into the program: nothing is read from whatever folder the process
    // happens to run in.
    paso([&] { Formulario.setWindowIcon(QIcon(QStringLiteral(":/ICONVELMORA"))); });
    if (TipoDeFormulario(Formulario).compare(QLatin1String("FRMMDI"), Qt::CaseInsensitive) == 0) return;
    for (const char* nombre : {"Pendrix1", "TBarRep1", "Util0011"}) {
        paso([&] {
            if (auto* barra = Control<Pendrix2021::Pendrix>(Formulario, nombre))
                barra->SetStyleBar(gFlatToolbars);
        });
    }
    paso([] { QCoreApplication::processEvents(); });
}

void ActualizaBarraEstado(controles::StatusBar& BarraEstado, const QString& Mensaje) {
    PasosConManejo paso(IgnoraErrores);
    paso([&] { BarraEstado.Panels("MENSAJE").SetText(Mensaje); });

    bool yaLlena = false;
    paso([&] { yaLlena = !BarraEstado.Panels("SERVER").Text().isEmpty(); });
    if (yaLlena) return;

    paso([&] { BarraEstado.Panels("SERVER").SetText("Srv: " + gDB->gServidor); });
    paso([&] { BarraEstado.Panels("USUARIO").SetText("Uid: " + gDB->gUsuario); });
    paso([&] {
        controles::Panel& base = BarraEstado.Panels("BASEDEDATOS");
        base.SetText("Db: " + gDB->gDBName);
        base.SetToolTipText(base.Text());
    });
    paso([] {
        if (gCaja.isEmpty()) gCaja = QStringLiteral("1");
    });
    QString descripcion;
    paso([&] { descripcion = DescripcionCaja(QStringLiteral("@Admin_V_TA_Cajas")); });
    paso([&] {
        if (descripcion.trimmed().isEmpty()) RegistraCaja();
    });
    paso([&] {
        BarraEstado.Panels("CAJA").SetText(gCaja + " " + DescripcionCaja(QStringLiteral("V_TA_Cajas")));
    });
    paso([&] { BarraEstado.Panels("VERSION").SetText(TextoVersion(VersionPrograma())); });
    for (const char* clave : {"SERVER", "USUARIO", "CAJA"}) {
        paso([&] {
            controles::Panel& panel = BarraEstado.Panels(clave);
            panel.SetToolTipText(panel.Text());
        });
    }
}

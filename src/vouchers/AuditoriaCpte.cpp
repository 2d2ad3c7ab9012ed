// The voucher action log: one row of V_MV_CPTEACCIONES per creation, change or deletion of a
// voucher, with who did it, where and with which program.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Plataforma.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"

using Dovrant2::Utilidades;

namespace {

using literales::Texto;

// The complement is a number; a text that is none goes as the number it begins with, so that
// nothing the caller holds ever becomes part of the statement.
QString Complemento(const QString& valor) {
    if (Utilidades::EsNumero(ado::Variant(valor))) return valor.trimmed();
    return ado::Variant(ado::NumeroInicial(valor)).ToText();
}

}  // namespace

void ClsCmnCptes::ActualizaBuchon(const QString& tc, const QString& SucNroLetra, const QString& IdComplemento,
                                  bool lEsAlta, bool lEsModificacion, bool GeneraSentencia,
                                  QString* SentenciaSQL, const QString& NroAsiento) {
    PasosConManejo paso(IgnoraErrores);
    QString sentencia = QStringLiteral(" INSERT INTO V_MV_CPTEACCIONES ");
    // A value whose step fails stays empty in the statement.
    gCamposSQL.assign(9, CampoValor{});
    const auto par = [&](size_t i, const char* campo, const std::function<QString()>& valor) {
        gCamposSQL[i].Campo = QString::fromLatin1(campo);
        paso([&] { gCamposSQL[i].Valor = valor(); });
    };
    par(0, "TC", [&] { return Texto(Utilidades::AlineaDerecha(tc.trimmed(), 4)); });
    par(1, "IdComprobante", [&] { return Texto(SucNroLetra); });
    par(2, "IdComplemento", [&] { return Complemento(IdComplemento); });
    par(3, "Tipo_accion", [&] { return QString(lEsAlta ? "'A'" : lEsModificacion ? "'M'" : "'B'"); });
    par(4, "FECHAHORA", [&] { return Texto(FmtFechaHora()); });
    par(5, "Usuario", [&] { return Texto(gUsuarioLogeado); });
    par(6, "PC", [&] { return Texto(gSistema->NombreEquipo()); });
    par(7, "SYSTEMUSER", [&] { return Texto(plataforma::NombreEjecutable()); });
    par(8, "NUMEROASIENTO", [&] { return Utilidades::TextoAMoneda(NroAsiento).ToString(); });
    paso([&] { ArmaValores(sentencia, gCamposSQL, true); });
    if (GeneraSentencia) {
        if (SentenciaSQL) *SentenciaSQL = sentencia;
        return;
    }
    paso([&] { gDB->EjecutaConsultaSQL(sentencia); });
}

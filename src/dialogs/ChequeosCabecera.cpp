#include "dialogs/ChequeosCabecera.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"

namespace campos {

namespace {

using Dovrant2::Utilidades;

const QString kSinDescripcion = QStringLiteral("...");

ado::Variant TipoTexto() {
    return ado::Variant(static_cast<int>(ado::adBSTR));
}

QString Valor(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

}  // namespace

Busqueda BuscaCuenta(const QString& Tabla, const QString& Valor, QString& Campo, QString& Descripcion,
                     PasosConManejo& paso) {
    if (Valor.isEmpty()) {
        Descripcion = kSinDescripcion;
        return Busqueda::Vacia;
    }
    ado::Recordset rs;
    bool hallado = false;
    paso([&] {
        hallado =
            gDB->ExisteEnTabla(Tabla, Valor, QStringLiteral("CODIGO"), &rs, TipoTexto(), QString(), true);
    });
    if (!hallado && !paso.Salio()) {
        paso([&] {
            hallado = gDB->ExisteEnTabla(Tabla, Valor, QStringLiteral("CODIGOOPCIONAL"), &rs, TipoTexto(),
                                         QString(), true);
            if (hallado) Campo = campos::Valor(rs, "Codigo").trimmed();
        });
    }
    if (paso.Salio()) return Busqueda::Abandonada;
    if (!hallado) {
        Descripcion = kSinDescripcion;
        return Busqueda::NoHallada;
    }
    paso([&] { Descripcion = campos::Valor(rs, "razon_social"); });
    paso([&] { gDB->CierraRecordset(rs); });
    return Busqueda::Hallada;
}

Busqueda BuscaDeposito(const QString& Valor, QString& Descripcion, PasosConManejo& paso) {
    ado::Recordset rs;
    bool hallado = false;
    paso([&] {
        hallado = gDB->ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO"), Utilidades::AlineaDerecha(Valor, 4),
                                     QStringLiteral("IDDEPOSITO"), &rs, TipoTexto(), QString(), true);
    });
    if (paso.Salio()) return Busqueda::Abandonada;
    if (!hallado) {
        Descripcion = kSinDescripcion;
        return Busqueda::NoHallada;
    }
    paso([&] { Descripcion = campos::Valor(rs, "Descripcion"); });
    paso([&] { gDB->CierraRecordset(rs); });
    return Busqueda::Hallada;
}

}  // namespace campos

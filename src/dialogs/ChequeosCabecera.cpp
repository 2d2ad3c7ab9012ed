#include "dialogs/ChequeosCabecera.h"

#include "components/Mascaras.h"
#include "db/Instancias.h"
#include "dialogs/PuertoFormulario.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"

#include <algorithm>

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

// The lists the header fields of both forms have.
constexpr ListaDeCampo kListasComunes[] = {
    {"V_TA_DEPOSITO", "V_TA_DEPOSITO", "IDDEPOSITO"},
    {"MV_INVENTARIOS", "MV_INVENTARIOS", "IdInventario"},
    {"V_TA_MotivoStock", "V_TA_MotivoStock", "IDMOTIVOSTOCK"},
    {"MA_CHOFERES", "MA_CHOFERES", "CODIGO"},
    {"MA_VEHICULOS", "MA_VEHICULOS", "PATENTE"},
};

QString TextoFecha(const QDate& Fecha) {
    return Fecha.toString(QStringLiteral("dd/MM/yyyy"));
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

bool ConsultaCampo(dialogos::PuertoDocumento& Puerto, const QString& Tag, QString& Texto, QDate& Ultima,
                   std::initializer_list<ListaDeCampo> Propias, const CorrePaso& Paso) {
    if (textos::Iguales(Tag, "Fecha")) {
        QString fecha = mascaras::EsFecha(Texto) ? Texto.trimmed()
                        : Ultima.isValid()       ? TextoFecha(Ultima)
                                                 : QString();
        bool elegida = false;
        if (!Paso([&] { elegida = Puerto.PideFecha(fecha); })) return false;
        if (!elegida || fecha.trimmed().isEmpty()) return false;
        Ultima = ado::FechaDesdeTexto(fecha).date();
        Texto = TextoFecha(Ultima);
        return true;
    }
    const ListaDeCampo* lista = nullptr;
    for (const ListaDeCampo& l : kListasComunes)
        if (textos::Iguales(Tag, l.Tag)) lista = &l;
    for (const ListaDeCampo& l : Propias)
        if (textos::Iguales(Tag, l.Tag)) lista = &l;
    if (lista == nullptr) return false;
    QString elegido;
    if (!Paso([&] {
            elegido =
                Puerto.Consulta(QString::fromLatin1(lista->Tabla), QString::fromLatin1(lista->Devuelto));
        }))
        return false;
    if (elegido.isEmpty()) return false;
    Texto = elegido;
    return true;
}

void PorConfirmar::Tecleado(int16_t Indice) {
    if (!Espera(Indice)) esperan_.push_back(Indice);
}

void PorConfirmar::AlComprobar(int16_t Indice) {
    esperan_.erase(std::remove(esperan_.begin(), esperan_.end(), Indice), esperan_.end());
}

void PorConfirmar::Rechazado(int16_t Indice) {
    Tecleado(Indice);
}

bool PorConfirmar::Espera(int16_t Indice) const {
    return std::find(esperan_.begin(), esperan_.end(), Indice) != esperan_.end();
}

bool PorConfirmar::AntesDeCargar(const std::vector<int16_t>& Lee,
                                 const std::function<bool(int16_t)>& Comprueba) {
    const bool antes = comprobando_;
    comprobando_ = true;
    struct Fin {
        bool& b;
        bool antes;
        ~Fin() { b = antes; }
    } fin{comprobando_, antes};
    for (int16_t i : Lee)
        if (Espera(i) && !Comprueba(i)) return false;
    return true;
}

}  // namespace campos

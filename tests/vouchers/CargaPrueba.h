#pragma once
// The stored-voucher load's ground: vouchers written as the programs store them (types and units
// right-aligned to 4, articles to 25), the three voucher grids laid out as a form lays them out,
// and one call of the loader with the arguments a test changes.
#include "CptesPrueba.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/Utilidades.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/NumerosCptes.h"

#include <QLineEdit>
#include <optional>
#include <utility>
#include <vector>

namespace prueba {

// Columns and the SQL literals they are written with.
using Valores = std::vector<std::pair<QString, QString>>;

// The arguments of one load; by default an order "NP" of the sales side loaded as it is.
struct Llamada {
    QString tc = QStringLiteral("NP");
    QString numero = QStringLiteral("000100000042X");
    QString complemento = QStringLiteral("0");
    bool compras = false;
    QString proveedor;
    int32_t idReparto = 0;
    bool convertir = false;
    QString whrTareas;
    QString destino;
    QString letra;
    ado::Recordset* cabecera = nullptr;
};

class CargaPrueba : public CptesPrueba {
  protected:
    void SetUp() override {
        CptesPrueba::SetUp();
        gCantidadDecimales = QStringLiteral("2");
        PoneSistema("  NP", "VENTAS");
        PoneSistema("  RM", "VENTAS");
        PoneSistema("  FC", "VENTAS");
        PoneSistema("  PR", "VENTAS");
        PoneSistema("  OC", "COMPRAS");
        cls.emplace();
    }

    // A literal of a text, or of a code right-aligned to its width.
    static QString T(const QString& texto) { return "'" + QString(texto).replace("'", "''") + "'"; }
    static QString R(const QString& codigo, int ancho = 4) {
        return T(Dovrant2::Utilidades::AlineaDerecha(codigo, ancho));
    }

    static void Inserta(const QString& tabla, const Valores& valores) {
        QStringList columnas, literales;
        for (const auto& [c, v] : valores) {
            columnas << c;
            literales << v;
        }
        Ejecuta("INSERT INTO " + tabla + " (" + columnas.join(", ") + ") VALUES (" + literales.join(", ") +
                ")");
    }
    static Valores Con(Valores base, const Valores& extra) {
        for (const auto& par : extra) {
            bool puesto = false;
            for (auto& b : base)
                if (b.first.compare(par.first, Qt::CaseInsensitive) == 0) {
                    b.second = par.second;
                    puesto = true;
                }
            if (!puesto) base.push_back(par);
        }
        return base;
    }

    // A voucher's header, tasks, lines and observations; purchase ones ("C_") with `compras`.
    void Cabecera(const Valores& extra = {}, const Llamada& l = Llamada()) {
        Inserta(Prefijo(l) + "MV_CPTE",
                Con({{"TC", R(l.tc)},
                     {"IDCOMPROBANTE", T(l.numero)},
                     {"IDCOMPLEMENTO", l.complemento},
                     {"CUENTA", T(l.compras ? l.proveedor : QStringLiteral("C0001"))}},
                    extra));
    }
    void Linea(const QString& codigo, const QString& cantidad, const Valores& extra = {},
               const Llamada& l = Llamada()) {
        Inserta(Prefijo(l) + "MV_CPTEINSUMOS",
                Con({{"TC", R(l.tc)},
                     {"IDCOMPROBANTE", T(l.numero)},
                     {"IDCOMPLEMENTO", l.complemento},
                     {"IdArticulo", R(codigo, 25)},
                     {"Descripcion", T("Art " + codigo)},
                     {"IdUnidad", R("UN")},
                     {"IdUnidadBase", R("UN")},
                     {"Cantidad", cantidad},
                     {"Cuenta", T(l.compras ? l.proveedor : QStringLiteral("C0001"))}},
                    extra));
    }
    void Tarea(const QString& codigo, const Valores& extra = {}, const Llamada& l = Llamada()) {
        Valores v{{"TC", R(l.tc)},
                  {"IDCOMPROBANTE", T(l.numero)},
                  {"IDCOMPLEMENTO", l.complemento},
                  {"IDTAREA", T(codigo)}};
        if (l.compras) v.push_back({"CUENTA", T(l.proveedor)});
        Inserta(Prefijo(l) + "MV_CPTETAREAS", Con(v, extra));
    }
    void Observacion(const QString& texto, const Valores& extra = {}, const Llamada& l = Llamada()) {
        Valores v{{"TC", R(l.tc)},
                  {"IDCOMPROBANTE", T(l.numero)},
                  {"IDCOMPLEMENTO", l.complemento},
                  {"TIPO_OBS", T("OC")},
                  {"Observacion", T(texto)}};
        if (l.compras) v.push_back({"CUENTA", T(l.proveedor)});
        Inserta(Prefijo(l) + "MV_CPTE_OBSERV", Con(v, extra));
    }
    static void Articulo(const QString& codigo, const Valores& extra = {}) {
        Inserta(
            "V_MA_ARTICULOS",
            Con({{"IDARTICULO", R(codigo, 25)}, {"Descripcion", T("Art " + codigo)}, {"IDUNIDAD", R("UN")}},
                extra));
    }
    // The id the line of the article got.
    long IdLinea(const QString& codigo, const Llamada& l = Llamada()) {
        const Filas f = LeeFilas("SELECT ID FROM " + Prefijo(l) +
                                 "MV_CPTEINSUMOS WHERE IdArticulo = " + R(codigo, 25) + " ORDER BY ID");
        return f.empty() ? 0 : static_cast<long>(f.front()[0].ToInt64());
    }

    // Lays the grids out for the type and loads the voucher into them.
    bool Carga(Llamada& l) {
        ClsCmnCptes dispone;
        dispone.InicializaGrids(&tareas, &articulos, &otros, &cajaTareas, nullptr, &cajaOtros, medidor, l.tc);
        return CargaSinDisponer(l);
    }
    bool CargaSinDisponer(Llamada& l) {
        int32_t reparto = l.idReparto;
        const bool cargado = cls->AsignarDatosComprobante(
            l.tc, l.numero, l.complemento, tareas, articulos, otros, false, l.cabecera, l.compras,
            l.proveedor, &reparto, l.convertir, l.whrTareas, l.destino, &l.letra);
        l.idReparto = reparto;
        return cargado;
    }
    bool Carga() {
        Llamada l;
        return Carga(l);
    }

    // A cell of the article grid, and the codes of its rows from 1 on.
    QString A(long fila, long col) const { return articulos.TextMatrix(fila, col); }
    QStringList Codigos() const {
        QStringList c;
        for (long r = 1; r < articulos.Rows(); ++r) c << articulos.TextMatrix(r, GrillaArticulos::Codigo);
        return c;
    }

    static QString Prefijo(const Llamada& l) {
        return l.compras ? QStringLiteral("C_") : QStringLiteral("V_");
    }

    // Made once the database is open: it reads its settings when it is created.
    std::optional<ClsCmnCptes> cls;
    controles::FlexGrid tareas{"MSFlexGrid1"};
    controles::FlexGrid articulos{"MSFlexGrid2"};
    controles::FlexGrid otros{"MSFlexGrid3"};
    controles::TextBox cajaTareas{"TxtEdit"};
    QLineEdit cajaOtros;
};

}  // namespace prueba

#pragma once
// What the benchmarks stand on: databases made from schema/ in a folder of their own, and a
// reception's stock rows written through SQLite directly, one prepared statement in one
// transaction: the raw figure the program's own path is compared with.
#include "outside/ado/embedded/Funciones.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/MotorEmbebido.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// The DDL texts of the schema's folders ("principal", "demo" ...), in the schema's order, and
// `datos` after them; a database made of them, or the process ends saying why.
inline void CreaBaseBench(const QString& archivo, const QStringList& carpetas, const QString& datos = {}) {
    QStringList textos;
    for (const QString& sub : carpetas) {
        QDir d(QStringLiteral(DEPOSITO_SCHEMA_DIR) + "/" + sub);
        for (const QString& f : d.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile file(d.filePath(f));
            if (file.open(QIODevice::ReadOnly)) textos << QString::fromUtf8(file.readAll());
        }
    }
    if (!datos.isEmpty()) textos << datos;
    QString error;
    if (!ado::embebido::CreaBaseDeDatos(archivo, textos, &error)) {
        std::fprintf(stderr, "no se pudo crear la base: %s\n", error.toLocal8Bit().constData());
        std::abort();
    }
}

// The stock rows of a reception ("IR"), 43 of the 46 columns, values already in their stored
// forms, written through one prepared statement on a connection to the database file.
class StockDirecto {
  public:
    explicit StockDirecto(const QString& archivo) {
        sqlite3_open_v2(archivo.toLocal8Bit().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        ado::embebido::RegistraIntercalacion(db_);
        ado::embebido::RegistraFunciones(db_, &transacciones_);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", nullptr,
                     nullptr, nullptr);
        const char* columnas[] = {"TC",
                                  "IdComprobante",
                                  "IdComplemento",
                                  "Secuencia",
                                  "Fecha",
                                  "IdCaja",
                                  "IdDeposito",
                                  "IdPosicion",
                                  "IdArticulo",
                                  "Descripcion",
                                  "NroLote",
                                  "ControladoPor",
                                  "NroSerie",
                                  "IdUnidad",
                                  "Cantidad",
                                  "CantidadUD",
                                  "IdUnidadBase",
                                  "CuentaProveedor",
                                  "IdMotivoStock",
                                  "PrecioVenta",
                                  "Importe_S_Iva",
                                  "Costo",
                                  "Impuestos",
                                  "DtoItem",
                                  "Tc_Origen",
                                  "IdComprobante_Origen",
                                  "Id_Origen",
                                  "IVARI",
                                  "IVARNI",
                                  "EQUIV_UDBASE",
                                  "IDINSERT",
                                  "IDCOMPULSA",
                                  "Oferta",
                                  "IdVendedor",
                                  "Importe_Ud",
                                  "Ud_Pr",
                                  "UNEGOCIO",
                                  "ARTMONEDA",
                                  "ARTCOTIZACION",
                                  "EnComodato",
                                  "CANT_BL",
                                  "CANT_KG",
                                  "CANT_M3"};
        std::string sql = "INSERT INTO V_MV_STOCK (";
        std::string marcas;
        for (size_t i = 0; i < std::size(columnas); ++i) {
            sql += std::string(i ? "," : "") + columnas[i];
            marcas += i ? ",?" : "?";
        }
        sql += ") VALUES (" + marcas + ")";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK)
            error_ = sqlite3_errmsg(db_);
    }
    ~StockDirecto() {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
    }

    sqlite3* Db() const { return db_; }
    const std::string& Error() const { return error_; }

    // One row of the reception `id`: note `origen`, complement `nota`, line `linea`.
    bool Fila(const std::string& id, int nota, const std::string& origen, int linea,
              const std::string& articulo, const std::string& descripcion, const std::string& cuenta,
              double cantidad, double costo) {
        int i = 0;
        texto(++i, "  IR");
        texto(++i, id);
        sqlite3_bind_int(st_, ++i, nota);
        sqlite3_bind_int(st_, ++i, linea);
        texto(++i, "2026-12-10 00:00:00");
        texto(++i, "   1");
        texto(++i, "   1");
        texto(++i, "");
        texto(++i, articulo);
        texto(++i, descripcion);
        sqlite3_bind_null(st_, ++i);
        texto(++i, "");
        sqlite3_bind_null(st_, ++i);
        texto(++i, "  UN");
        sqlite3_bind_double(st_, ++i, cantidad);
        sqlite3_bind_double(st_, ++i, cantidad);
        texto(++i, "  UN");
        texto(++i, cuenta);
        texto(++i, "   5");
        sqlite3_bind_double(st_, ++i, 100.5);
        sqlite3_bind_double(st_, ++i, 0);
        sqlite3_bind_double(st_, ++i, costo);
        for (int z = 0; z < 2; ++z) sqlite3_bind_double(st_, ++i, 0);
        texto(++i, "  RM");
        texto(++i, origen);
        for (int z = 0; z < 3; ++z) sqlite3_bind_double(st_, ++i, 0);
        sqlite3_bind_double(st_, ++i, 1);
        for (int z = 0; z < 3; ++z) sqlite3_bind_double(st_, ++i, 0);
        texto(++i, "");
        sqlite3_bind_double(st_, ++i, 0);
        texto(++i, "    ");
        texto(++i, "   1");
        texto(++i, "   1");
        sqlite3_bind_double(st_, ++i, 1);
        for (int z = 0; z < 4; ++z) sqlite3_bind_double(st_, ++i, 0);
        const bool bien = sqlite3_step(st_) == SQLITE_DONE;
        if (!bien) error_ = sqlite3_errmsg(db_);
        sqlite3_reset(st_);
        return bien;
    }

  private:
    void texto(int i, const std::string& t) {
        sqlite3_bind_text(st_, i, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    long transacciones_ = 0;
    std::string error_;
};

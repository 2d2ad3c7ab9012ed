#pragma once
// The stock tests' ground: the voucher ground with the voucher types, articles and keys stock
// posting reads, an article grid built line by line by column number, a posting call with the
// arguments a reception save passes (each one changeable), the statements of the returned text
// split into column and value pairs, and the batch run in one transaction as the saves run it.
#include "CptesPrueba.h"
#include "outside/ado/Variant.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"

#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace prueba {

// A line of the article grid: column number and text.
using Linea = std::map<long, QString>;

// What ActualizaStock is called with; by default what the reception save passes for its first note.
struct Posteo {
    QString tc = QStringLiteral("IR");
    QString SucNroLetra = QStringLiteral("000100012345R");
    QString IdComplemento = QStringLiteral("1");
    QString Fecha = QStringLiteral("10/12/26");
    QString IdDeposito = QStringLiteral("   1");
    QString IdDepositoDestino;
    QString IdMotivoStock = QStringLiteral("   5");
    QString TcOrigen = QStringLiteral("RM");
    QString ComprobanteOrigen = QStringLiteral("000200000077R");
    bool EsTransferencia = false;
    QString Cuenta = QStringLiteral("PorDefault");
    bool GeneraSentenciaSQL = true;
    QString SQLTemp;
    bool HayError = false;
    QString IdTecnico = QStringLiteral("Null");
    QString LoteFijo;
    QString Aduana;
    QString LoteOrigen;
    int16_t SignoRemota = 0;
    bool MuestraCartel = false;
    QString IdVendedor;
    float SecuenciaFija = 0;
    QString ArtMoneda = QStringLiteral("   1");
    ado::Currency ArtCotizacion = ado::Currency::FromEntero(1);
};

// One INSERT of the text: its table and its pairs in order.
struct Sentencia {
    QString tabla;
    std::vector<std::pair<QString, QString>> pares;
    QString texto;

    // The value written for the column (any case); "<falta>" when the row has no such column.
    QString operator[](const QString& columna) const;
    QStringList Columnas() const;
};

// The statements of a batch text (each after a CR), split into pairs; other statements keep only
// their text.
std::vector<Sentencia> Sentencias(const QString& texto);
// The INSERT INTO V_MV_STOCK statements of a batch text.
std::vector<Sentencia> FilasStock(const QString& texto);

// The columns a row must hold, with the literal each one is written with ("<falta>": no such
// column in the row).
using Esperada = std::map<QString, QString>;
// Checks the rows of a batch text against the expected ones, in order, column by column.
void ComparaFilas(const QString& texto, const std::vector<Esperada>& esperadas);

class StockPrueba : public CptesPrueba {
  protected:
    void SetUp() override;

    // A grid of the 101-column article layout, with the lines given.
    static void Grilla(controles::FlexGrid& g, const std::vector<Linea>& lineas);
    static void PoneArticulo(const QString& codigo, const QString& descripcion, const QString& unidad,
                             const QString& cuentaProveedor = QString(), const QString& costo = QString(),
                             const QString& procedencia = QString());
    static void PoneTipo(const QString& codigo, const QString& sistema, const QString& es = QString());
    static void PoneInsumo(const QString& articulo, const QString& insumo, const QString& unidad,
                           const QString& cantidad);
    static void PoneEquivalencia(const QString& articulo, const QString& unidad, const QString& equiv,
                                 const QString& coeficiente);
    // Stock already in a deposit: one movement row of an earlier voucher.
    static void PoneStock(const QString& articulo, const QString& deposito, const QString& cantidad,
                          const QString& lote = QString(), const QString& serie = QString(),
                          const QString& posicion = QString(), const QString& unidad = QStringLiteral("UN"));

    // Calls ActualizaStock on a fresh instance (or the one given).
    static void Posta(controles::FlexGrid& g, Posteo& p, ClsCmnCptes* cls = nullptr);
    // A grid of the one line, posted as a voucher of type tc with the arguments changed as given.
    static Posteo PostaLinea(controles::FlexGrid& g, const Linea& linea, const QString& tc,
                             const std::function<void(Posteo&)>& argumentos);
    // Runs the text as the saves do: "BEGIN TRANSACTION " and the text in one batch, then COMMIT
    // (ROLLBACK on an error, which is raised).
    static void CorreEnTransaccion(const QString& texto);
};

}  // namespace prueba

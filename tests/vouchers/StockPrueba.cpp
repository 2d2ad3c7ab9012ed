/*
 * Splits the batch text that stock posting returns into INSERT statements with their column and
 * value pairs, checks the V_MV_STOCK rows against expected literals, and seeds the database with
 * the voucher types, articles, components, unit equivalences and earlier stock that posting reads.
 * Sentencias cuts the text at each CR; for an INSERT, Parentesis finds the column list and then
 * the values list, and Elementos splits each one on top-level commas. FilasStock and ComparaFilas
 * filter and check on top of that. Posta and PostaLinea lay out the grid with Grilla and call
 * ActualizaStock with every field of a Posteo, so a test changes one argument and reads SQLTemp
 * back.
 */
#include "StockPrueba.h"

#include "db/Instancias.h"
#include "outside/ado/Connection.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"

namespace prueba {

namespace {

// Quotes a text as an SQL literal and doubles any inner quote: O'Hara becomes 'O''Hara'.
QString Q(const QString& t) {
    return "'" + QString(t).replace("'", "''") + "'";
}

// Only aligns the text; callers quote the result with Q.
QString R(const QString& t, int ancho) {
    return Dovrant2::Utilidades::AlineaDerecha(t, ancho);
}

// The items of a list "a,'b,c',(d,e)": commas inside quotes or parentheses do not separate.
QStringList Elementos(const QString& lista) {
    QStringList items;
    QString actual;
    int nivel = 0;
    bool comillas = false;
    // Outside quotes, a quote opens a quoted run and parentheses raise or lower the level; a comma
    // splits only at level 0. For example, "a,'b,c',(d,e)" gives a, 'b,c' and (d,e), each keeping
    // its quotes and parentheses.
    for (QChar c : lista) {
        if (comillas) {
            actual += c;
            if (c == u'\'') comillas = false;  // a doubled quote closes and opens again
            continue;
        }
        if (c == u'\'') comillas = true;
        if (c == u'(') ++nivel;
        if (c == u')') --nivel;
        if (c == u',' && nivel == 0) {
            items << actual;
            actual.clear();
            continue;
        }
        actual += c;
    }
    // The last item is pushed even when it is empty, so an empty list gives one empty item and a
    // trailing comma gives an empty last item.
    items << actual;
    return items;
}

// The text between the parenthesis at `desde` and its closing one.
QString Parentesis(const QString& texto, int desde, int* fin) {
    // The scan starts on the opening parenthesis itself, so nivel is 1 just after it. Quotes
    // toggle and hide any parentheses inside literals; a doubled quote toggles twice and leaves
    // the state unchanged.
    int nivel = 0;
    bool comillas = false;
    for (int i = desde; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\'') comillas = !comillas;
        if (comillas) continue;
        if (c == u'(') ++nivel;
        if (c == u')' && --nivel == 0) {
            *fin = i;
            // Returns the inner text without the outer parentheses; *fin holds the closing index,
            // which the caller uses to find the next list.
            return texto.mid(desde + 1, i - desde - 1);
        }
    }
    *fin = static_cast<int>(texto.size());
    // With no closing parenthesis, *fin is the text's length and everything after the opening one
    // is returned.
    return texto.mid(desde + 1);
}

}  // namespace

// The first column matching in any case wins.
QString Sentencia::operator[](const QString& columna) const {
    for (const auto& [c, v] : pares)
        if (c.compare(columna, Qt::CaseInsensitive) == 0) return v;
    // A missing column reads as "<falta>", so a test can check that a column is absent with the
    // same comparison it uses for values.
    return QStringLiteral("<falta>");
}

QStringList Sentencia::Columnas() const {
    QStringList c;
    for (const auto& p : pares) c << p.first;
    return c;
}

std::vector<Sentencia> Sentencias(const QString& texto) {
    std::vector<Sentencia> lista;
    // Each CR-separated part is one statement, and empty parts are skipped; s.texto keeps the part
    // untrimmed.
    for (const QString& parte : texto.split(u'\r', Qt::SkipEmptyParts)) {
        Sentencia s;
        s.texto = parte;
        const QString t = parte.trimmed();
        if (t.startsWith(QLatin1String("INSERT INTO "), Qt::CaseInsensitive)) {
            const int abre = static_cast<int>(t.indexOf(u'('));
            // 12 is the length of "INSERT INTO ", so the table is whatever lies between that
            // prefix and the first parenthesis.
            s.tabla = t.mid(12, abre - 12).trimmed();
            int fin = 0;
            const QStringList columnas = Elementos(Parentesis(t, abre, &fin));
            // The values list opens at the first parenthesis after the columns close, which skips
            // the VALUES keyword between them.
            const int valores = static_cast<int>(t.indexOf(u'(', fin + 1));
            const QStringList items = Elementos(Parentesis(t, valores, &fin));
            // Pairs follow the columns: a column with no matching value gets an empty value, and
            // surplus values are dropped.
            for (int i = 0; i < columnas.size(); ++i)
                s.pares.emplace_back(columnas[i].trimmed(),
                                     i < items.size() ? items[i].trimmed() : QString());
        }
        lista.push_back(s);
    }
    return lista;
}

std::vector<Sentencia> FilasStock(const QString& texto) {
    std::vector<Sentencia> filas;
    for (const Sentencia& s : Sentencias(texto))
        if (s.tabla.compare(QLatin1String("V_MV_STOCK"), Qt::CaseInsensitive) == 0) filas.push_back(s);
    return filas;
}

void ComparaFilas(const QString& texto, const std::vector<Esperada>& esperadas) {
    const std::vector<Sentencia> filas = FilasStock(texto);
    // ASSERT stops the check on a count mismatch, which keeps the indexing below in range; the
    // whole text is printed to show the difference.
    ASSERT_EQ(filas.size(), esperadas.size()) << texto.toStdString();
    // Only the columns named in each Esperada are checked, and any other column of the row is
    // ignored.
    for (size_t i = 0; i < filas.size(); ++i)
        for (const auto& [columna, valor] : esperadas[i])
            EXPECT_EQ(filas[i][columna], valor) << "row " << i + 1 << ", column " << columna.toStdString();
}

void StockPrueba::SetUp() {
    CptesPrueba::SetUp();
    gUNegocio = QStringLiteral("   1");
    gCaja = QStringLiteral("1");
    // PoneTipo right-aligns each code to 4, so "RMC" is stored as " RMC".
    PoneTipo("IR", "STOCK");
    PoneTipo("RM", "VENTAS");
    PoneTipo("TR", "STOCK");
    PoneTipo("RMC", "COMPRAS");
    PoneTipo("FCC", "COMPRAS");
    // The book of the components' internal vouchers: point of sale 1, letter X, from number 1.
    Ejecuta(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, "
        "X_ULTIMO_NRO, Modificanumeracion, EXTERNO) VALUES ('  PE', 1, 'STOCK', 1, 1, 99999999, 1, 1, 0)");
    // A1 has a supplier account and a cost of 10; A2 has no supplier account, which is written as
    // NULL, and a cost of 4.5.
    PoneArticulo("A1", "YERBA MATE", "UN", "PROV1", "10");
    PoneArticulo("A2", "AZUCAR", "UN", "", "4.5");
    // The motive code "   5" matches Posteo's default IdMotivoStock.
    Ejecuta(
        "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   5', "
        "'TRANSFERENCIAS', '1.1.5')");
}

void StockPrueba::Grilla(controles::FlexGrid& g, const std::vector<Linea>& lineas) {
    // Sets 101 columns, 0 to 100, and the header row plus one row per line plus one spare row that
    // stays empty. Row 0 gets "Col0".."Col100", and the lines fill rows from 1 on.
    g.SetCols(101);
    g.SetRows(2 + static_cast<long>(lineas.size()));
    for (long c = 0; c < 101; ++c) g.SetTextMatrix(0, c, "Col" + QString::number(c));
    long r = 1;
    for (const Linea& l : lineas) {
        // Only the columns a line names are set; every other cell stays empty.
        for (const auto& [c, t] : l) g.SetTextMatrix(r, c, t);
        ++r;
    }
}

void StockPrueba::PoneArticulo(const QString& codigo, const QString& descripcion, const QString& unidad,
                               const QString& cuentaProveedor, const QString& costo,
                               const QString& procedencia) {
    // An empty text becomes NULL. A number is written bare, and any other text is quoted.
    const auto nulo = [](const QString& t, bool numero = false) {
        return t.isEmpty() ? QStringLiteral("NULL") : numero ? t : Q(t);
    };
    Ejecuta(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, CuentaProveedor, Costo, PROCEDENCIA) "
        "VALUES (" +
        Q(R(codigo, 25)) + ", " + Q(descripcion) + ", " + Q(R(unidad, 4)) + ", " + nulo(cuentaProveedor) +
        ", " + nulo(costo, true) + ", " + nulo(procedencia) + ")");
}

void StockPrueba::PoneTipo(const QString& codigo, const QString& sistema, const QString& es) {
    // Always book 1; an empty es becomes NULL.
    Ejecuta("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, ES) VALUES (" + Q(R(codigo, 4)) + ", 1, " +
            Q(sistema) + ", " + (es.isEmpty() ? QStringLiteral("NULL") : Q(es)) + ")");
}

void StockPrueba::PoneInsumo(const QString& articulo, const QString& insumo, const QString& unidad,
                             const QString& cantidad) {
    // The quantity is written bare, exactly as given.
    Ejecuta("INSERT INTO V_MA_INSUMOS (IDARTICULO, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES (" +
            Q(R(articulo, 25)) + ", " + Q(R(insumo, 25)) + ", " + Q(R(unidad, 4)) + ", " + cantidad + ")");
}

void StockPrueba::PoneEquivalencia(const QString& articulo, const QString& unidad, const QString& equiv,
                                   const QString& coeficiente) {
    Ejecuta("INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES (" +
            Q(R(articulo, 25)) + ", " + Q(R(unidad, 4)) + ", " + Q(R(equiv, 4)) + ", " + coeficiente + ")");
}

void StockPrueba::PoneStock(const QString& articulo, const QString& deposito, const QString& cantidad,
                            const QString& lote, const QString& serie, const QString& posicion,
                            const QString& unidad) {
    // Lot and serial are right-aligned to 25, or NULL when empty; an empty position is written as
    // '' rather than NULL.
    const auto nulo = [](const QString& t, int ancho) {
        return t.isEmpty() ? QStringLiteral("NULL") : Q(R(t, ancho));
    };
    // The row belongs to voucher "  AJ" 000100000001X, complement 1, sequence 1, and Cantidad and
    // CantidadUD both take the quantity.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, "
        "NroLote, "
        "NroSerie, IdPosicion, IdUnidad, Cantidad, CantidadUD) VALUES ('  AJ', '000100000001X', 1, 1, " +
        Q(R(deposito, 4)) + ", " + Q(R(articulo, 25)) + ", " + nulo(lote, 25) + ", " + nulo(serie, 25) +
        ", " + (posicion.isEmpty() ? QStringLiteral("''") : Q(posicion)) + ", " + Q(R(unidad, 4)) + ", " +
        cantidad + ", " + cantidad + ")");
}

void StockPrueba::Posta(controles::FlexGrid& g, Posteo& p, ClsCmnCptes* cls) {
    // When no instance is given, a local one serves the call and is discarded afterwards.
    ClsCmnCptes propia;
    ClsCmnCptes& c = cls ? *cls : propia;
    // p is passed field by field and by reference, so outputs such as SQLTemp and HayError come
    // back in the caller's Posteo.
    c.ActualizaStock(g, p.tc, p.SucNroLetra, p.IdComplemento, p.Fecha, p.IdDeposito, p.IdDepositoDestino,
                     p.IdMotivoStock, p.TcOrigen, p.ComprobanteOrigen, p.EsTransferencia, p.Cuenta,
                     p.GeneraSentenciaSQL, p.SQLTemp, p.HayError, p.IdTecnico, p.LoteFijo, p.Aduana,
                     p.LoteOrigen, p.SignoRemota, p.MuestraCartel, p.IdVendedor, p.SecuenciaFija, p.ArtMoneda,
                     p.ArtCotizacion);
}

Posteo StockPrueba::PostaLinea(controles::FlexGrid& g, const Linea& linea, const QString& tc,
                               const std::function<void(Posteo&)>& argumentos) {
    Grilla(g, {linea});
    Posteo p;
    p.tc = tc;
    // An empty argumentos leaves the defaults of Posteo as they are.
    if (argumentos) argumentos(p);
    Posta(g, p);
    // The returned copy carries SQLTemp and HayError as posting left them.
    return p;
}

void StockPrueba::CorreEnTransaccion(const QString& texto) {
    ado::Connection& cnn = *gDB->gCnn;
    try {
        // BEGIN and the text go in one Execute, as a single batch; COMMIT runs only after the
        // batch succeeds.
        cnn.Execute("BEGIN TRANSACTION " + texto);
        cnn.Execute(QStringLiteral("COMMIT TRANSACTION"));
    } catch (const plataforma::RuntimeError&) {
        // Rolls back, then rethrows so the test sees the failure.
        cnn.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
        throw;
    }
}

}  // namespace prueba

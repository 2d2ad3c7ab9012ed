#pragma once
// The numbering tests' ground: the voucher ground with numbered books, and a way to run a save's
// batch on a connection of its own.
#include "CptesPrueba.h"
#include "outside/ado/Connection.h"
#include "outside/platform/RuntimeError.h"

#include <QString>

namespace prueba {

// A numbered book of one letter. Texts go into the row as written ("NULL" for none).
struct Libro {
    QString tc = "IR";
    int talonario = 1;
    QString letra = "X";
    QString suc = "1";
    QString desde = "1";
    QString hasta = "100";
    QString ultimo = "1";
    QString letras = "NULL";
    QString unegocio = "NULL";
    QString vence = "NULL";
    QString modifica = "1";
    QString externo = "0";
    QString sistema = "STOCK";
};

class NumeracionPrueba : public CptesPrueba {
  protected:
    static QString Q(const QString& texto) { return texto == "NULL" ? texto : "'" + texto + "'"; }

    static void PoneLibro(const Libro& l) {
        const QString L = l.letra;
        Ejecuta(
            QString("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, UNEGOCIO, LETRAS, %1_SUC_DEFAULT, "
                    "%1_NRO_DESDE, %1_NRO_HASTA, %1_ULTIMO_NRO, Vence%1, Modificanumeracion, EXTERNO) VALUES "
                    "(%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13)")
                .arg(L, Q(l.tc.rightJustified(4)), QString::number(l.talonario), Q(l.sistema), Q(l.unegocio),
                     Q(l.letras), l.suc, l.desde, l.hasta, l.ultimo)
                .arg(Q(l.vence), l.modifica, l.externo));
    }

    // Where a book of the type stands for a letter.
    static QString Ultimo(const QString& tc, int talonario, const QString& letra = "X") {
        const Filas f =
            LeeFilas(QString("SELECT %1_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '%2' AND TALONARIO = %3")
                         .arg(letra, tc.rightJustified(4))
                         .arg(talonario));
        return f.empty() ? "<sin libro>" : f[0][0].ToText();
    }

    // Runs a save's batch as the forms do: one transaction, committed when nothing failed. The
    // native error of the failure (2627 for a duplicate key), or 0.
    static long GrabaLote(ado::Connection& cn, const QString& lote) {
        try {
            cn.Execute("BEGIN TRANSACTION \r\r" + lote);
        } catch (const plataforma::RuntimeError&) {
            const long nativo = cn.Errors().Count() > 0 ? cn.Errors().Item(0).NativeError : -1;
            try {
                cn.Execute("ROLLBACK TRANSACTION");
            } catch (const plataforma::RuntimeError&) {
            }
            return nativo == 0 ? -1 : nativo;
        }
        cn.Execute("COMMIT TRANSACTION");
        return 0;
    }
    static long GrabaLote(const QString& lote) {
        ado::Connection cn;
        cn.Open(CadenaConexion());
        return GrabaLote(cn, lote);
    }
};

}  // namespace prueba

// A day of work in both programs, from a seed: receptions of random notes, transfers of random
// orders on new trips, open trips continued, transfers annulled by number or by trip, rows other
// programs write; after every action the stock's rules read with SQL. A broken rule fails with the
// seed, the action and the rows that show it; the same seed plays the same day again:
//   DEPOSITO_DIA_SEMILLAS=17 build/tests/dia/test_dia --gtest_filter='DiaDeTrabajoLargo.*'
// (a list "1,5,9" or a range "1-500"; DEPOSITO_DIA_ACCIONES says how many actions a day has,
// DEPOSITO_DIA_SIGUE=1 goes on after a broken rule, DEPOSITO_DIA_VERBOSO=1 lists every action,
// DEPOSITO_DIA_SALIDA=file appends the day's own lines there too, apart from what the program and
// the toolkit print, so that no warning splits them; DEPOSITO_DIA_COPIA=folder keeps there a copy of
// the database before action DEPOSITO_DIA_ANTES_DE and after an action that broke a rule, to read
// with sqlite3).
#include "Dia.h"
#include "SesionPrueba.h"
#include "outside/platform/Ajustes.h"
#include "session/ModGlobal.h"

#include <QDir>
#include <QFile>

namespace {

using namespace dia;

// The day's own lines: to stdout (unless the test's failure already prints it there), and whole to
// DEPOSITO_DIA_SALIDA when given.
void Escribe(const QString& texto, bool enPantalla = true) {
    if (enPantalla) {
        std::printf("%s\n", qPrintable(texto));
        std::fflush(stdout);
    }
    const QString archivo = qEnvironmentVariable("DEPOSITO_DIA_SALIDA");
    if (archivo.isEmpty()) return;
    QFile f(archivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((texto + "\n").toUtf8());
}

// The suite's fixed days: as long as its time allows (about 25 s on each of CTest's shards).
constexpr int kAccionesPorDia = 80;

class DiaDeTrabajoBase : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        Datos();
        QDir(Carpeta()).mkpath("Styles");
        // The reports the operator asks for go to PDF files there.
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
        QFile::copy(QStringLiteral(DEPOSITO_FUENTES_DIR "/resources/Styles/Vista.cjstyles"),
                    Carpeta() + "/Styles/Vista.cjstyles");
    }

    // A fresh copy of the demo data (its notes include RM 104, which has no article lines), a third
    // stock motive for the differences, a jacket that takes sizes and serials with a pending note sending
    // two of it, one a size, on the trip of RM 107, and a note of ham weighed under a lot beside wine
    // one of whose bottles came without the others' lot.
    void Datos() {
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        CreaBase("KT_ESTADISTICAS", prueba::Esquema::Estadisticas, true);
        Ejecuta({
            "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('   3', 'AJUSTE DE "
            "INVENTARIO')",
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, "
            "USATALLE, "
            "INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      130', 'CAMPERA CON SERIE', '  "
            "UN', 0, 1, 0, "
            "1, 0, 0)",
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, "
            "TCORIGEN, "
            "COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) "
            "VALUES ('  RM', "
            "'000100000108R', '11/12/2026', '1001', 'SUCURSAL NORTE', 20000, 'CAMPERAS', '  PE', "
            "'000100004508X', '   2', "
            "'   1', '  10', '   1', '   1')",
            "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', "
            "'000100000503X', '  RM', '000100000108R')",
            "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, "
            "Importe, Nro_Lote, Nro_Serie, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', "
            "'000100000108R', 1, '                      130', 'CAMPERA CON SERIE', '  UN', 2, 10000, "
            "'|M-NEGRO-U|L-NEGRO-U|', "
            "'|1|1|', '  UN', 0, 0, '1001')",
            // Ham received by weight under its lot, and wine whose note sent one of three bottles
            // without the lot of the others.
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, "
            "USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      131', 'JAMON COCIDO', "
            "'  KG', 1, 0, 0, 0, 0, 1)",
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, "
            "TCORIGEN, "
            "COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) "
            "VALUES ('  RM', '000100000109R', '11/12/2026', '1001', 'SUCURSAL NORTE', 2250, 'FIAMBRES', "
            "'  PE', '000100004509X', '   2', '   1', '  10', '   1', '   1')",
            "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', "
            "'000100000503X', '  RM', '000100000109R')",
            "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', "
            "'000100000109R', 1, '                      131', 'JAMON COCIDO', '  KG', 10.5, 150, '|J1|', "
            "'  KG', 1, 10.5, '1001')",
            "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', "
            "'000100000109R', 2, '                      101', 'VINO TINTO MALBEC 750 CC', '  UN', 3, 225, "
            "'|L5|-|L5|', '  UN', 0, 0, '1001')",
            // Salami sent by the piece, each of its own lot, and weighed: a weight typed shares out
            // among the lots in parts that do not end at the column's last decimal.
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, "
            "USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      132', 'SALAME', "
            "'  UN', 1, 0, 0, 0, 0, 1)",
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, "
            "TCORIGEN, "
            "COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) "
            "VALUES ('  RM', '000100000110R', '11/12/2026', '1001', 'SUCURSAL NORTE', 300, 'FIAMBRES', "
            "'  PE', '000100004510X', '   2', '   1', '  10', '   1', '   1')",
            "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', "
            "'000100000503X', '  RM', '000100000110R')",
            "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', "
            "'000100000110R', 1, '                      132', 'SALAME', '  UN', 3, 100, '|S1|S2|S3|', "
            "'  KG', 0.4, 1.2, '1001')",
            // An order of ham received by weight under two lots each with a fraction, in deposit 1
            // (J1 6.25, J2 4.75 kg) and in deposit 2 (J5 7.5, J6 5.25): no lot a unit can take them.
            "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, "
            "NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '000100000207X', '0001', "
            "'00000207', 'X', '05/12/2026', '31/12/2026', '2001', 'DISTRIBUIDORA DEL LITORAL', 4500, "
            "'FIAMBRES', '   1')",
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', "
            "'000100000207X', 1, '                      131', 'JAMON COCIDO', '  KG', 30, 150, '  KG', 1, "
            "30, "
            "'2001')",
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
            "CuentaProveedor, "
            "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  RC', '000100000307R', 1, 1, '06/12/2026', "
            "'   1', '                      131', 'JAMON COCIDO', '                       J1', '  KG', 6.25, "
            "6.25, '  KG', '2001', '  OC', '000100000207X', 0), ('  RC', '000100000307R', 1, 2, "
            "'06/12/2026', '   1', '                      131', 'JAMON COCIDO', '                       J2', "
            "'  KG', 4.75, 4.75, '  KG', '2001', '  OC', '000100000207X', 0), ('  RC', '000100000308R', 1, "
            "1, "
            "'06/12/2026', '   2', '                      131', 'JAMON COCIDO', '                       J5', "
            "'  KG', 7.5, 7.5, '  KG', '2001', '  OC', '000100000207X', 0), ('  RC', '000100000308R', 1, 2, "
            "'06/12/2026', '   2', '                      131', 'JAMON COCIDO', '                       J6', "
            "'  KG', 5.25, 5.25, '  KG', '2001', '  OC', '000100000207X', 0)",
        });
    }

    // The rules of one step: each that broke, with the rows that show it. Rule 9 reads what the
    // transfer's lists offer now: it judges the whole action, once, from the stock before it.
    static QStringList Juzga(Dia& d, const Paso& p, const Foto* antesDeLaAccion,
                             const std::vector<Accion>& previas = {}) {
        const QStringList trasLaOrden =
            p.a.DesdeLaOrden >= p.desde ? p.mensajes.mid(p.a.DesdeLaOrden - p.desde) : p.mensajes;
        std::vector<std::pair<const char*, QStringList>> reglas = {
            {"1 (a refused action wrote nothing and said why)", Regla1(p.a, p.antes, p.despues, trasLaOrden)},
            {"2 (a saved voucher balances)", Regla2(p.a)},
            {"3 (no group below zero)", Regla3(p.a, p.antes, p.despues)},
            {"4 (a serial is one unit in one deposit)", Regla4()},
            {"5 (an annulment undoes its voucher)", Regla5(p.a, p.antes, p.despues, p.a.Previo)},
            {"6 (every reading of the holdings agrees)", Regla6()},
            {"7 (marks and trips as the vouchers say)", Regla7(p.a, p.antes, p.despues)},
            {"8 (an annulment leaves its trip as it should and no group lower along its history)",
             Regla8(p.a)},
        };
        if (antesDeLaAccion != nullptr)
            reglas.push_back({"9 (nothing stranded: every group held is listed and offered)",
                              Regla9(p.a, previas, *antesDeLaAccion, p.despues, d)});
        reglas.push_back({"10 (a saved voucher read back says what its rows hold)", Regla10(p.a, d)});
        reglas.push_back({"11 (nothing invented or lost by a dialog)", Regla11(p.a)});
        reglas.push_back({"12 (a voucher does what the operator did)", Regla12(p.a, p.antes, trasLaOrden)});
        reglas.push_back({"13 (no residue below the database's decimals)", Regla13()});
        reglas.push_back(
            {"15 (each lot and serial of a reception's rows covers the units it should)", Regla15(p.a)});
        reglas.push_back({"S (a count in the sales unit alone moves those goods)", ReglaVentaContada(p.a)});
        reglas.push_back({"T (a trip another workstation finished takes no transfer)",
                          ReglaViajeCerrado(p.a, trasLaOrden)});
        reglas.push_back(
            {"V (a trip another workstation annulled or moved since it was loaded takes no transfer)",
             ReglaViajeCambiado(p.a, trasLaOrden)});
        reglas.push_back(
            {"L (a trip whose goods changed since it was loaded saves what it holds once loaded again)",
             ReglaLoQueTiene(p.a, trasLaOrden)});
        reglas.push_back({"K (a collector import says a trip changed since its files exactly where it did)",
                          ReglaColectoraDeViajeCambiado(p.a, p.mensajes)});
        QStringList rotas;
        for (const auto& [regla, filas] : reglas)
            if (!filas.isEmpty())
                rotas << QStringLiteral("rule %1:\n    %2").arg(regla, filas.join("\n    "));
        for (const QString& m : p.mensajes)
            if (m.startsWith(QStringLiteral("unexpected")) || m.startsWith(QStringLiteral("dialog ")))
                rotas << "the operator met " + m;
        return rotas;
    }

    // A copy of the day's database as it stands, `nombre` in DEPOSITO_DIA_COPIA, where given.
    void Copia(const QString& nombre) {
        const QString carpeta = qEnvironmentVariable("DEPOSITO_DIA_COPIA");
        if (carpeta.isEmpty()) return;
        QDir().mkpath(carpeta);
        for (const char* cola : {"", "-wal", "-shm"}) {
            const QString desde = Carpeta() + "/PRUEBA.db" + cola;
            const QString hasta = carpeta + "/" + nombre + ".db" + cola;
            QFile::remove(hasta);
            if (QFile::exists(desde)) QFile::copy(desde, hasta);
        }
    }

    // Plays the day of `semilla`; true when every rule held after every action.
    bool Juega(unsigned semilla, int acciones) {
        Dia d(semilla);
        operador::Instala(&d.operador);
        const auto fin = [&] { operador::Instala(&Operador()); };
        const bool sigue = qEnvironmentVariableIsSet("DEPOSITO_DIA_SIGUE");
        bool ok = true;
        d.Registro = Registro();
        OlvidaExcesos();
        const int copiaAntes = qEnvironmentVariableIntValue("DEPOSITO_DIA_ANTES_DE");
        for (int n = 1; n <= acciones; ++n) {
            Reinicia();
            LlegaUnRemito(d);
            if (n == copiaAntes) Copia(QStringLiteral("%1-%2-antes").arg(semilla).arg(n));
            const Foto antes = TomaFoto();
            const qsizetype desde = d.operador.Mensajes.size();
            d.Pasos.clear();
            d.AntesDelUltimo.reset();
            d.DesdeElUltimo = -1;
            d.AntesDeLaAccion = antes;
            d.DesdeLaAccion = desde;
            const int eleccion = d.Entre(0, 99);
            Accion a = eleccion < 29   ? RecibeRemitos(d)
                       : eleccion < 50 ? TransfiereEnViajeNuevo(d)
                       : eleccion < 58 ? RondaColectora(d)
                       : eleccion < 75 ? ContinuaViaje(d)
                       : eleccion < 88 ? AnulaTransferencia(d)
                       : eleccion < 94 ? DosEstaciones(d)
                                       : EscribeComoOtroPrograma(d);
            d.operador.MientrasPregunta = nullptr;
            // Each step: the earlier ones of two workstations, then the last one.
            std::vector<Paso> pasos = std::move(d.Pasos);
            d.Pasos.clear();
            const qsizetype desdeUltimo = d.DesdeElUltimo >= 0 ? d.DesdeElUltimo : desde;
            pasos.push_back({a, d.AntesDelUltimo ? *d.AntesDelUltimo : antes, TomaFoto(),
                             d.operador.Desde(desdeUltimo), desdeUltimo});
            const QStringList mensajes = d.operador.Desde(desde);
            QStringList rotas;
            for (size_t i = 0; i < pasos.size(); ++i) {
                std::vector<Accion> previas;
                if (i + 1 == pasos.size())
                    for (size_t j = 0; j < i; ++j) previas.push_back(pasos[j].a);
                const QStringList r = Juzga(d, pasos[i], i + 1 == pasos.size() ? &antes : nullptr, previas);
                if (r.isEmpty()) continue;
                if (pasos.size() > 1)
                    rotas << QStringLiteral("step %1 (%2 %3):")
                                 .arg(i + 1)
                                 .arg(pasos[i].a.Que, pasos[i].a.Comprobante);
                rotas << r;
            }
            // Rule 14 judges the action whole, against what the day recorded after the last one.
            {
                const QMap<QString, QStringList> ahora = Registro();
                const QStringList r = Regla14(pasos, d.Registro, ahora);
                if (!r.isEmpty())
                    rotas << QStringLiteral("rule 14 (only what the action saved or undid changed):\n    %1")
                                 .arg(r.join("\n    "));
                d.Registro = ahora;
            }
            const QString como = a.Como == Accion::Grabada     ? QStringLiteral("saved")
                                 : a.Como == Accion::Rechazada ? QStringLiteral("refused")
                                                               : QStringLiteral("nothing to do");
            if (!rotas.isEmpty()) {
                const QString falla =
                    QStringLiteral("seed %1, action %2: %3 -> %4 %5\n  shown: %6\n  %7")
                        .arg(semilla)
                        .arg(n)
                        .arg(a.Que, como, a.Comprobante, mensajes.join("\n         "), rotas.join("\n  "));
                ADD_FAILURE() << falla.toStdString();
                Escribe(falla, false);
                Copia(QStringLiteral("%1-%2-despues").arg(semilla).arg(n));
                // The rules it broke, for the script's counts.
                QStringList numeros;
                for (const QString& r : rotas)
                    if (r.startsWith(QLatin1String("rule ")) || r.startsWith(QLatin1String("the operator")))
                        numeros << (r.startsWith(QLatin1String("rule ")) ? r.section(' ', 1, 1) : "operator");
                numeros.removeDuplicates();
                Escribe(QStringLiteral("seed %1 broke: %2").arg(semilla).arg(numeros.join(' ')), false);
                // Going on shows what else the day breaks; its later rows may stem from this one.
                if (!sigue) {
                    fin();
                    return false;
                }
                ok = false;
            }
            if (qEnvironmentVariableIsSet("DEPOSITO_DIA_VERBOSO"))
                Escribe(QStringLiteral("seed %1, action %2: %3 -> %4 %5\n  shown: %6")
                            .arg(semilla)
                            .arg(n)
                            .arg(a.Que, como, a.Comprobante, mensajes.join("\n         ")));
        }
        fin();
        return ok;
    }
};

// The fixed days of the test suite.
class DiaDeTrabajo : public DiaDeTrabajoBase, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DiaDeTrabajo, CadaAccionGuardaLasReglasDelStock) {
    Juega(GetParam(), kAccionesPorDia);
}

INSTANTIATE_TEST_SUITE_P(Semillas, DiaDeTrabajo, ::testing::Range(1u, 9u));

// Many days, or one again: the seeds from DEPOSITO_DIA_SEMILLAS ("1,5,9" or "1-500"), each on a
// fresh demo database; skipped without it.
class DiaDeTrabajoLargo : public DiaDeTrabajoBase {};

TEST_F(DiaDeTrabajoLargo, Semillas) {
    const QString texto = qEnvironmentVariable("DEPOSITO_DIA_SEMILLAS");
    if (texto.isEmpty()) GTEST_SKIP() << "DEPOSITO_DIA_SEMILLAS not set";
    const int acciones = qEnvironmentVariableIsSet("DEPOSITO_DIA_ACCIONES")
                             ? qEnvironmentVariableIntValue("DEPOSITO_DIA_ACCIONES")
                             : kAccionesPorDia;
    std::vector<unsigned> semillas;
    for (const QString& parte : texto.split(',', Qt::SkipEmptyParts)) {
        const QStringList rango = parte.split('-');
        const unsigned desde = rango[0].trimmed().toUInt();
        const unsigned hasta = rango.size() > 1 ? rango[1].trimmed().toUInt() : desde;
        for (unsigned s = desde; s <= hasta; ++s) semillas.push_back(s);
    }
    int rotas = 0;
    QMap<QString, int> dias;
    for (size_t i = 0; i < semillas.size(); ++i) {
        if (i > 0) {
            // Each day on a fresh copy of the demo data.
            Reinicia();
            Datos();
        }
        const QMap<QString, int> antes = Estados();
        if (!Juega(semillas[i], acciones)) ++rotas;
        // The days each state the day writes on purpose was met on.
        for (auto it = Estados().cbegin(); it != Estados().cend(); ++it)
            if (it.value() > antes.value(it.key())) ++dias[it.key()];
    }
    for (auto it = Excusas().cbegin(); it != Excusas().cend(); ++it)
        Escribe(QStringLiteral("narrowing %1: %2 times").arg(it.key()).arg(it.value()));
    for (auto it = Estados().cbegin(); it != Estados().cend(); ++it)
        Escribe(QStringLiteral("state %1: %2 times on %3 days")
                    .arg(it.key())
                    .arg(it.value())
                    .arg(dias[it.key()]));
    Escribe(QStringLiteral("%1 days of %2 actions, %3 broke a rule")
                .arg(semillas.size())
                .arg(acciones)
                .arg(rotas));
}

}  // namespace

/*
 * Builds the statement of a lookup and runs it in a modal list or tree window, keeping what the
 * operator chose. ConsultaSearch uses one of several statements. A whole statement passed as SQL
 * is used as it is, with the condition appended. Otherwise, when masks are on, the table's record
 * in the mask file is used. Failing that, the caller's optional statement is used, or one built
 * from the table's own columns. Most steps run through PasosConManejo with IgnoraErrores, one
 * lambda each. The choice comes back in ValorDevuelto, Valores and Cantidades. After a window
 * closes, CampoDevuelto and Checks are cleared, so each lookup has to set them again.
 */
#include "components/Lib_ClsCons3.h"

#include "components/Lib_FrmCons3.h"
#include "components/Lib_FrmCons3Tree.h"
#include "components/SentenciasConsulta.h"
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"

#include <QApplication>
#include <QFile>
#include <QTreeWidget>

namespace {

using textos::Contiene;
using textos::IgualesRecortados;
using Dovrant2::Utilidades;

// A field of a mask record as the reader compares it: without Chr(0) and Chr(255), trimmed.
QString Limpia(const QString& campo) {
    return Utilidades::QuitaCaracteres(campo, QString(QChar(0)), QString(QChar(0xFF))).trimmed();
}

ado::Variant NivelDeStock(const QString& clave) {
    const QString valor = Cfg(clave);
    // An empty setting gives 0. Otherwise the text is kept as it is, not converted to a number.
    return valor.isEmpty() ? ado::Variant(0) : ado::Variant(valor);
}

void Avisa(const QString& texto) {
    operador::MsgBox(texto, operador::vbOKOnly + operador::vbInformation,
                     QStringLiteral("Aviso al operador"));
}

}  // namespace

Lib_ClsCons3::Lib_ClsCons3()
    : gConnString(gAjustesConsultas.gConnString),
      gRutaMascaraConsultas(gAjustesConsultas.gRutaMascaraConsultas),
      gUsarMascarasConsultas(gAjustesConsultas.gUsarMascarasConsultas) {
    // Each setting is read in its own step, so the reads stay apart from each other under the same
    // handler.
    PasosConManejo paso(IgnoraErrores);
    paso([&] { MuestraStock = Cfg(QStringLiteral("MostrarStockenConsultas")); });
    paso([&] { StkNivel1 = NivelDeStock(QStringLiteral("Stk_Nivel1")); });
    paso([&] { StkNivel2 = NivelDeStock(QStringLiteral("Stk_Nivel2")); });
    paso([&] { StkNivel3 = NivelDeStock(QStringLiteral("Stk_Nivel3")); });
    paso([&] { StkNivel4 = NivelDeStock(QStringLiteral("Stk_Nivel4")); });
    // The LIKE search is on only when the setting equals SI once trimmed.
    paso([&] { CfgUsaConsultaLIKE = IgualesRecortados(Cfg(QStringLiteral("UsaConsultaLike")), "SI"); });
}

Lib_ClsCons3::Mascara Lib_ClsCons3::SentenciaDeMascara(const QString& SQL, long Filas, QString& CampoBusqueda,
                                                       const QString& Where, QString& Sentencia) {
    QFile archivo(gRutaMascaraConsultas);
    // A mask file that can't be opened counts as having no mask, and the caller falls back to the
    // table's columns.
    if (!archivo.open(QIODevice::ReadOnly)) return Mascara::SinMascara;
    bool hallada = false;
    while (!archivo.atEnd()) {
        // The file is read in records of kLargo bytes. The first record whose table matches the
        // name, trimmed and with case ignored, wins. It is kept in mascara_.
        const MascaraConsulta m = MascaraConsulta::DesdeRegistro(archivo.read(MascaraConsulta::kLargo));
        if (Limpia(m.TablaConsulta).compare(SQL.trimmed(), Qt::CaseInsensitive) == 0) {
            mascara_ = m;
            hallada = true;
            break;
        }
    }
    archivo.close();
    if (!hallada) return Mascara::SinMascara;

    QString tabla = Limpia(mascara_.TablaConsulta);
    // Columns are stored separated by "|". "|Codigo|Descripcion|" becomes ",Codigo,Descripcion,",
    // and the lines below strip one comma from each end to give "Codigo,Descripcion".
    QString columnas =
        Utilidades::ReemplazaTexto(mascara_.CamposConsulta, QStringLiteral("|"), QStringLiteral(","))
            .trimmed();
    if (columnas.startsWith(QLatin1Char(','))) columnas.remove(0, 1);
    if (columnas.endsWith(QLatin1Char(','))) columnas.chop(1);
    if (columnas.isEmpty()) columnas = QStringLiteral("*");

    // Without a search field the first column is used. "Codigo,Descripcion" gives Codigo. A single
    // column, "*" included, ends the lookup with a notice.
    if (CampoBusqueda.isEmpty()) {
        if (!columnas.contains(QLatin1Char(','))) {
            Avisa(QStringLiteral("Debe configurar la consulta para esta tabla"));
            return Mascara::Abandona;
        }
        CampoBusqueda = columnas.left(columnas.indexOf(QLatin1Char(',')));
    }

    // The mask's own filter takes the place of the caller's condition.
    QString filtro = Limpia(mascara_.FiltroConsulta);
    // The caller's condition is used only when the mask has no filter.
    if (filtro.isEmpty() && !Where.trimmed().isEmpty()) filtro = Where;
    // Default filters, applied only when there is still no filter: suppliers and clients leave out
    // rows that are Dada_De_Baja, and articles leave out suspended rows and are read from
    // VT_MA_ARTICULOS.
    if (IgualesRecortados(tabla, "VT_PROVEEDORES") || IgualesRecortados(tabla, "VT_CLIENTES")) {
        if (filtro.isEmpty()) filtro = QStringLiteral("Dada_De_Baja = 0");
    } else if (IgualesRecortados(tabla, "V_MA_ARTICULOS")) {
        tabla = QStringLiteral("VT_MA_ARTICULOS");
        if (filtro.isEmpty()) filtro = QStringLiteral("SUSPENDIDO = 0");
    }

    // The file is configuration anyone may edit: its names reach the statement only when the
    // database has them.
    QString falta;
    if (!consultas::EnCatalogo(tabla, columnas.split(QLatin1Char(',')), &falta)) {
        Avisa("La consulta de " + tabla + " nombra lo que la base de datos no tiene: " + falta);
        return Mascara::Abandona;
    }

    const bool ordenada = !CampoBusqueda.isEmpty();
    // With Filas 1000, columns "Codigo,Descripcion", table VT_CLIENTES, no filter and field
    // Codigo, the statement is "SELECT TOP 1000 Codigo,Descripcion FROM VT_CLIENTES  with(nolock)
    // WHERE Dada_De_Baja = 0 ORDER BY Codigo".
    Sentencia = "SELECT TOP " + QString::number(Filas) + " " + columnas + " FROM " + tabla +
                (ordenada ? QStringLiteral("  with(nolock) ") : QStringLiteral(" with(nolock) "));
    if (!filtro.trimmed().isEmpty()) Sentencia += " WHERE " + filtro;
    if (ordenada) Sentencia += " ORDER BY " + CampoBusqueda;
    return Mascara::Usada;
}

QString Lib_ClsCons3::SentenciaDeColumnas(const QString& SQL, long Filas, QString& CampoBusqueda,
                                          const QString& Where) {
    QString columnas;
    PasosConManejo paso(IgnoraErrores);
    // The deposits view has fixed columns and is searched on IDDEPOSITO. The trailing comma is
    // removed below, as for a built list.
    if (IgualesRecortados(SQL, "V_TA_DEPOSITO")) {
        columnas = QStringLiteral("Descripcion,IdDeposito,UnidadNegocio,");
        CampoBusqueda = QStringLiteral("IDDEPOSITO");
    } else {
        ado::Recordset rs;
        paso([&] {
            // A single row is opened only to read the names of the fields.
            QString prueba = "select top 1 * from " + SQL;
            gDB->AbrirRecordset(prueba, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        });
        paso([&] {
            // In these two views the ID and timestamp columns are kept and become the search
            // field. In any other view they are skipped.
            const bool conIdentificador =
                IgualesRecortados(SQL, "v_mv_mutuales") || IgualesRecortados(SQL, "V_MV_TROPA_STOCK");
            const ado::Fields campos = rs.Fields();
            for (long i = 0; i < campos.Count(); ++i) {
                const QString nombre = campos.Item(i).Name();
                if (IgualesRecortados(nombre, "ID") || IgualesRecortados(nombre, "FECHAHORA_MODIFICACION") ||
                    IgualesRecortados(nombre, "FECHAHORA_GRABACION")) {
                    if (!conIdentificador) continue;
                    columnas = nombre + "," + columnas;
                    CampoBusqueda = nombre;
                    continue;
                }
                const bool primera = columnas.isEmpty();
                // Each name is put in front, so the order is reversed. Fields ID, Codigo, Nombre
                // and Precio in an ordinary view give "Precio,Nombre,Codigo,", searched on Nombre,
                // because the last of the first kept column, DESCRIPCION, NOMBRE or DETALLE wins.
                columnas = nombre + "," + columnas;
                if (primera || IgualesRecortados(nombre, "DESCRIPCION") ||
                    IgualesRecortados(nombre, "NOMBRE") || IgualesRecortados(nombre, "DETALLE"))
                    CampoBusqueda = nombre;
            }
        });
        paso([&] { gDB->CierraRecordset(rs); });
    }
    // When no field was read, the list is " * ". Otherwise its trailing comma is removed.
    if (columnas.trimmed().isEmpty())
        columnas = QStringLiteral(" * ");
    else
        columnas.chop(1);
    // With no condition, "V_X", 1000 rows, columns "Nombre,Codigo" and field Nombre give "SELECT
    // TOP 1000 Nombre,Codigo FROM V_X  ORDER BY Nombre".
    return "SELECT TOP " + QString::number(Filas) + " " + columnas + " FROM " + SQL +
           (Where.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ")) + " " + Where + " ORDER BY " +
           CampoBusqueda;
}

void Lib_ClsCons3::ConsultaSearch(const QString& SQL, Coleccion* CmpsDevueltos, const QString& Clave,
                                  QString* CampoBusqueda, QString* Where, const QString& SentenciaOpcional,
                                  bool TreeView, const QString& ValoresDefault) {
    Coleccion sinColumnas;
    QString campoPropio;
    QString wherePropio;
    // A missing pointer is replaced by a local, so the body writes through references either way.
    Coleccion& columnasDevueltas = CmpsDevueltos ? *CmpsDevueltos : sinColumnas;
    QString& campo = CampoBusqueda ? *CampoBusqueda : campoPropio;
    QString& where = Where ? *Where : wherePropio;

    PasosConManejo paso(IgnoraErrores);
    // The wrapped condition is written back to the caller's text when one was given.
    paso([&] { where = consultas::EnvuelveCondicion(where); });
    long filas = 1000;
    // The limit stays at 1000 rows when reading TopConsArt fails.
    paso([&] { filas = consultas::LimiteDeFilas(Cfg(QStringLiteral("TopConsArt"))); });

    // Without the mask file the window gets the name as it came, and tells what the database says.
    QString sentencia = SQL;
    bool abandona = false;
    paso([&] {
        // For a whole statement, the articles view is swapped and the condition is appended, with
        // WHERE put in front when it has none. The return only leaves this step, which skips the
        // mask and the columns.
        if (consultas::EsSentencia(SQL)) {
            if (Contiene(sentencia, "V_MA_ARTICULOS"))
                sentencia = Utilidades::ReemplazaCadena(sentencia, QStringLiteral("V_MA_ARTICULOS"),
                                                        QStringLiteral("VT_MA_ARTICULOS"));
            if (!where.trimmed().isEmpty()) {
                if (!Contiene(where, "WHERE")) where = " WHERE " + where;
                sentencia += where;
            }
            return;
        }
        Mascara m = Mascara::SinMascara;
        if (gUsarMascarasConsultas) {
            if (!ExisteArchivo(gRutaMascaraConsultas)) return;
            m = SentenciaDeMascara(SQL, filas, campo, where, sentencia);
        }
        if (m == Mascara::Abandona) {
            abandona = true;
        } else if (m == Mascara::SinMascara) {
            // The caller's optional statement is used only when no mask applied.
            sentencia = SentenciaOpcional.isEmpty() ? SentenciaDeColumnas(SQL, filas, campo, where)
                                                    : SentenciaOpcional;
        }
    });
    if (abandona) {
        // Nothing was chosen: the previous lookup's value must not reach the caller's field.
        ValorDevuelto = QString();
        return;
    }

    QWidget* dueno = QApplication::activeWindow();
    if (TreeView) {
        Lib_FrmCons3Tree arbol(dueno);
        paso([&] {
            arbol.SQL = sentencia;
            arbol.CampoDevuelto = CampoDevuelto;
            arbol.CheckBoxes = Checks;
            Valores.reset();
        });
        paso([&] {
            if (!arbol.Cargada()) arbol.Form_Load();
            operador::EjecutaModal(arbol);
        });
        paso([&] {
            ValorDevuelto = arbol.ValorDevuelto;
            Valores = arbol.Valores;
            Checks = false;
        });
    } else {
        Lib_FrmCons3 lista(dueno);
        paso([&] {
            lista.StkNivel1 = StkNivel1;
            lista.StkNivel2 = StkNivel2;
            lista.StkNivel3 = StkNivel3;
            lista.StkNivel4 = StkNivel4;
            lista.MuestraStock = MuestraStock;
            lista.CfgUsaConsultaLIKE = CfgUsaConsultaLIKE;
            // The list window sorts its rows itself only when the statement has no ORDER BY of its
            // own.
            lista.OrdenarPorLwv = !Contiene(sentencia, "ORDER BY");
            lista.FiltroInicial = Clave;
            lista.CampoBusqueda = campo;
            // gConnString refers to the session setting, so filling it here from gDB also fills it
            // for every later lookup.
            if (gConnString.isEmpty()) gConnString = gDB->gConnString;
            lista.SQL = sentencia;
            lista.gConnString = gConnString;
            lista.CampoDevuelto = CampoDevuelto;
            lista.CheckBoxes = Checks;
            lista.UsaCantidades = UsaCantidades;
            lista.ValoresDefault = ValoresDefault;
            Valores.reset();
            Cantidades.reset();
            lista.CmpsDevueltos = columnasDevueltas;
        });
        paso([&] {
            // The window is loaded only once, and EjecutaModal returns after the operator closes
            // it.
            if (!lista.Cargada()) lista.Form_Load();
            operador::EjecutaModal(lista);
        });
        paso([&] {
            Checks = false;
            Valores = lista.Valores;
            Cantidades = lista.Cantidades;
            ValorDevuelto = lista.ValorDevuelto;
            lista.CampoDevuelto.clear();
        });
        paso([&] {
            lista.Valores.reset();
            lista.Cantidades.reset();
            // Unloaded only after its results have been copied into this service.
            lista.Form_Unload();
        });
    }
    CampoDevuelto.clear();
    Checks = false;
    if (columnasDevueltas) columnasDevueltas->clear();
    columnasDevueltas.reset();
}

#pragma once
// The lookup service: given a table, a view or a whole SELECT statement it builds the statement
// of a lookup, shows the list window (or the tree window) modally and keeps what the operator
// chose. Forms use it in three steps:
//
//     gConsultas->CampoDevuelto = "IDDEPOSITO";
//     gConsultas->ConsultaSearch("V_TA_DEPOSITO");
//     const QString elegido = gConsultas->ValorDevuelto.ToText().trimmed();  // "" when cancelled
//
// A lookup's statement comes from the table's query mask in "consultas.qdx", from the table's own
// columns, or from the statement the caller gives.
#include "components/Coleccion.h"
#include "outside/ado/Variant.h"
#include "outside/platform/AutoInstancia.h"
#include "session/MascarasConsulta.h"

#include <QString>
#include <QVariantList>

class Lib_ClsCons3 {
  public:
    // Reads its settings once: the stock colours, whether lookups show stock, and the LIKE search.
    Lib_ClsCons3();

    ado::Variant StkNivel1;
    ado::Variant StkNivel2;
    ado::Variant StkNivel3;
    ado::Variant StkNivel4;
    QString MuestraStock;
    Coleccion CmpsDevueltos = NuevaColeccion();
    Coleccion Valores = NuevaColeccion();
    Coleccion Cantidades;
    bool Checks = false;
    ado::Variant ValorDevuelto;
    // What session start set: the connection text, the mask file and whether masks are used.
    QString& gConnString;
    QString& gRutaMascaraConsultas;
    bool& gUsarMascarasConsultas;
    bool UsaCantidades = false;
    QString CampoDevuelto;

    // Lets the operator check several of the options (each one's first character "1" when it
    // starts checked); the texts of the checked ones are left in Valores. Always "".
    QString CheckOpciones(const QString& Titulo, const Coleccion& CmpsDevueltos, const QVariantList& Opc);
    // Lets the operator pick one option; "" when cancelled.
    QString MenuOpciones(const QString& Titulo, const QVariantList& Opc);
    // The lookup. The arguments left out are the ones the forms pass: no extra columns, empty
    // texts, the list window, no values checked at the start. `CampoBusqueda` and `Where` are
    // rewritten in place when given; the caller's `CmpsDevueltos` is emptied and released.
    void ConsultaSearch(const QString& SQL, Coleccion* CmpsDevueltos = nullptr,
                        const QString& Clave = QString(), QString* CampoBusqueda = nullptr,
                        QString* Where = nullptr, const QString& SentenciaOpcional = QString(),
                        bool TreeView = false, const QString& ValoresDefault = QString());
    // Lets the operator pick one line of a text file; "" when cancelled or when there is no file.
    QString ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo,
                                 const QString& Separador = QString());

  private:
    enum class Mascara { Usada, SinMascara, Abandona };
    Mascara SentenciaDeMascara(const QString& SQL, long Filas, QString& CampoBusqueda, const QString& Where,
                               QString& Sentencia);
    QString SentenciaDeColumnas(const QString& SQL, long Filas, QString& CampoBusqueda, const QString& Where);
    QString Opciones(const QString& Titulo, bool Marcas, const QStringList& Elementos);

    MascaraConsulta mascara_;
    bool CfgUsaConsultaLIKE = false;
};

// The session's lookup service: created on first use, alive until the process ends.
inline plataforma::AutoInstancia<Lib_ClsCons3> gConsultas;

-- The configuration keys of the statistics database "KT_ESTADISTICAS".

CREATE TABLE dbo.TA_CONFIGURACION (
    Grupo varchar(50) NULL,
    Clave varchar(50) NOT NULL,
    Valor varchar(255) NULL,
    PoliticaNegocio bit NULL,
    ValorAux varchar(255) NULL,
    CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY CLUSTERED (Clave)
)
GO

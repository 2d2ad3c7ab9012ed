-- Stock shortages that operators report from an article lookup (F12 in the lookup list): one row
-- per report, with when, which article and who.

CREATE TABLE dbo.V_MV_FALTANTES (
    Id int IDENTITY(1,1) NOT NULL,
    FechaHora datetime NULL,
    IdArticulo varchar(25) NULL,
    Descripcion varchar(100) NULL,
    Usuario varchar(50) NULL,
    CONSTRAINT PK_V_MV_FALTANTES PRIMARY KEY CLUSTERED (Id)
)
GO

-- Deposits, and the row-security view that users who are not administrators read. Later changes
-- add the columns they need here.

CREATE TABLE dbo.V_TA_DEPOSITO (
    IdDeposito varchar(4) NOT NULL,
    Descripcion varchar(100) NULL,
    UnidadNegocio varchar(4) NULL,
    CONSTRAINT PK_V_TA_DEPOSITO PRIMARY KEY CLUSTERED (IdDeposito)
)
GO

CREATE VIEW dbo.SS_V_TA_DEPOSITO AS
SELECT * FROM dbo.V_TA_DEPOSITO
GO

-- Article families, and the row-security view that users who are not administrators read. Later
-- changes add the columns they need here.

CREATE TABLE dbo.V_TA_FAMILIAS (
    IdFamilia varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_V_TA_FAMILIAS PRIMARY KEY CLUSTERED (IdFamilia)
)
GO

CREATE VIEW dbo.SS_V_TA_FAMILIAS AS
SELECT * FROM dbo.V_TA_FAMILIAS
GO

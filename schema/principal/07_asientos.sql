-- Accounting entry lines, and the row-security view that users who are not administrators read
-- when row confidentiality is on. Later changes add the columns they need here.

CREATE TABLE dbo.MV_ASIENTOS (
    TC varchar(4) NOT NULL,
    SUCURSAL varchar(4) NOT NULL,
    NUMERO varchar(8) NOT NULL,
    LETRA varchar(1) NOT NULL,
    Renglon int NOT NULL,
    Cuenta varchar(25) NULL,
    Debe money NULL,
    Haber money NULL,
    CONSTRAINT PK_MV_ASIENTOS PRIMARY KEY CLUSTERED (TC, SUCURSAL, NUMERO, LETRA, Renglon)
)
GO

CREATE VIEW dbo.SS_MV_ASIENTOS AS
SELECT * FROM dbo.MV_ASIENTOS
GO

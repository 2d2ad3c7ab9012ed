-- Cash boxes, and the row-security view that users who are not administrators read.

CREATE TABLE dbo.V_TA_Cajas (
    IDCAJAS varchar(4) NOT NULL,
    DESCRIPCION varchar(100) NULL,
    CONSTRAINT PK_V_TA_Cajas PRIMARY KEY CLUSTERED (IDCAJAS)
)
GO

CREATE VIEW dbo.SS_V_TA_CAJAS AS
SELECT IDCAJAS, DESCRIPCION FROM dbo.V_TA_Cajas
GO

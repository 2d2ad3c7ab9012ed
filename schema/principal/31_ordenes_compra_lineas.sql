-- The article lines of a purchase order ("OC"), kept as the sales side keeps its voucher lines.
-- CONTROLADOPOR holds "EN COLECTORA|" (and what the exporting form adds after it) while the line
-- is out on a hand-held data collector.
CREATE TABLE dbo.C_MV_CPTEINSUMOS (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    SECUENCIA int NULL,
    IdArticulo varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    IdUnidad varchar(4) NULL,
    Cantidad decimal(18,4) NULL,
    Importe money NULL,
    Nro_Lote varchar(25) NULL,
    IdUnidadBase varchar(4) NULL,
    Equiv_UDBase decimal(18,4) NULL,
    CantidadUd decimal(18,4) NULL,
    Cuenta varchar(25) NULL,
    CONTROLADOPOR varchar(100) NULL,
    CONSTRAINT PK_C_MV_CPTEINSUMOS PRIMARY KEY CLUSTERED (ID)
)
GO

CREATE INDEX IX_C_MV_CPTEINSUMOS_CPTE ON dbo.C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo)
GO

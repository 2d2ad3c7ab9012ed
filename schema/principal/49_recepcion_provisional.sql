-- PROVISIONAL: tables and columns that other parts of the program define in their own schema
-- files, with only the columns the reception reads, so that the reception works on its own. Each
-- block names the file that owns it; the owner's definition replaces the block.

-- Owner: 12_cabeceras_comprobantes.sql (voucher headers of the sales side).
CREATE TABLE dbo.V_MV_CPTE (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    FECHA datetime NULL,
    CUENTA varchar(25) NULL,
    Nombre varchar(100) NULL,
    Importe money NULL,
    ANULADA bit NULL DEFAULT 0,
    FINALIZADA bit NULL DEFAULT 0,
    BLOQUEADA bit NULL DEFAULT 0,
    COMENTARIOS varchar(255) NULL,
    TCORIGEN varchar(4) NULL,
    COMPROBANTEORIGEN varchar(13) NULL,
    CONSTRAINT PK_V_MV_CPTE PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)
GO

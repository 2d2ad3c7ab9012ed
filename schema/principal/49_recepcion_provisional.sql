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

-- Owner: 12_cabeceras_comprobantes.sql (voucher headers of the purchase side). The reception
-- sizes its header fields from it.
CREATE TABLE dbo.C_MV_CPTE (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    FECHA datetime NULL,
    CUENTA varchar(25) NULL,
    CONSTRAINT PK_C_MV_CPTE PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)
GO

-- Owner: 20_stock.sql (stock movements, stock motives, unit equivalences, article flags).
CREATE TABLE dbo.V_MV_STOCK (
    Id int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IdComprobante varchar(13) NOT NULL,
    IdComplemento int NULL,
    Secuencia float NOT NULL,
    Fecha datetime NULL,
    IdDeposito varchar(4) NULL,
    IdArticulo varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    IdUnidad varchar(4) NULL,
    Cantidad decimal(18,4) NOT NULL,
    IdMotivoStock varchar(4) NULL,
    Tc_Origen varchar(4) NULL,
    IdComprobante_Origen varchar(13) NULL,
    CONSTRAINT PK_V_MV_STOCK PRIMARY KEY CLUSTERED (Id)
)
GO

CREATE TABLE dbo.V_TA_MOTIVOSTOCK (
    IDMOTIVOSTOCK varchar(4) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_V_TA_MOTIVOSTOCK PRIMARY KEY CLUSTERED (IDMOTIVOSTOCK)
)
GO

CREATE TABLE dbo.S_TA_EQUIV (
    IdArticulo varchar(25) NOT NULL,
    IDUNIDAD varchar(4) NOT NULL,
    IDUNIDAD_EQUIV varchar(4) NOT NULL,
    Coeficiente float NULL,
    CONSTRAINT PK_S_TA_EQUIV PRIMARY KEY CLUSTERED (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV)
)
GO

ALTER TABLE dbo.V_MA_ARTICULOS ADD USASERIE bit NULL
GO
ALTER TABLE dbo.V_MA_ARTICULOS ADD USALOTE bit NULL
GO

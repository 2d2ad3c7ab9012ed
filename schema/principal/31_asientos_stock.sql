-- What the accounting entry of a stock movement reads besides the entry lines: the cost-centre
-- entry lines (their numbers share the entry numbering), the registers (sub-journals) and the
-- register of each voucher type, the sales motives with their cost-of-sales account, and the
-- stock account of each article.

CREATE TABLE dbo.MV_ASIENTOSCCOSTO (
    Id int IDENTITY(1,1) NOT NULL,
    [NUMERO ASIENTO] int NOT NULL,
    MES_OPERATIVO int NOT NULL,
    TIPO_REG varchar(4) NULL,
    PERIODO int NOT NULL,
    Cuenta varchar(25) NULL,
    CentroCosto varchar(4) NULL,
    Importe money NULL,
    CONSTRAINT PK_MV_ASIENTOSCCOSTO PRIMARY KEY CLUSTERED (Id)
)
GO

CREATE TABLE dbo.MA_SUBDIARIOS (
    CODIGO varchar(4) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_MA_SUBDIARIOS PRIMARY KEY CLUSTERED (CODIGO)
)
GO

CREATE TABLE dbo.MA_SUBDIARIOSCOMPROBANTES (
    TC varchar(4) NOT NULL,
    Subdiario varchar(4) NULL,
    CONSTRAINT PK_MA_SUBDIARIOSCOMPROBANTES PRIMARY KEY CLUSTERED (TC)
)
GO

CREATE TABLE dbo.V_TA_MotivoVta (
    IdMotivoVta varchar(4) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_V_TA_MotivoVta PRIMARY KEY CLUSTERED (IdMotivoVta)
)
GO

CREATE TABLE dbo.V_TA_Input_Ventas (
    IdMotivoVta varchar(4) NOT NULL,
    COSTO_MERCADERIA varchar(25) NULL,
    CONSTRAINT PK_V_TA_Input_Ventas PRIMARY KEY CLUSTERED (IdMotivoVta)
)
GO

ALTER TABLE dbo.V_MA_ARTICULOS ADD
    cuentacontableC varchar(25) NULL
GO

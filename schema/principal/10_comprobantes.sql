-- Voucher types and their numbered books (one row per type and book), the voucher action log, and
-- the printing settings per voucher type and letter. Later changes add the columns they need here.

CREATE TABLE dbo.V_TA_CPTE (
    CODIGO varchar(4) NOT NULL,
    TALONARIO smallint NOT NULL,
    Sistema varchar(20) NULL,
    CONSTRAINT PK_V_TA_CPTE PRIMARY KEY CLUSTERED (CODIGO, TALONARIO)
)
GO

CREATE TABLE dbo.V_MV_CPTEACCIONES (
    Id int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IdComprobante varchar(13) NOT NULL,
    IdComplemento int NULL,
    Tipo_accion varchar(1) NOT NULL,
    FECHAHORA datetime NULL,
    Usuario varchar(50) NULL,
    PC varchar(50) NULL,
    SYSTEMUSER varchar(50) NULL,
    NUMEROASIENTO int NULL,
    CONSTRAINT PK_V_MV_CPTEACCIONES PRIMARY KEY CLUSTERED (Id)
)
GO

CREATE TABLE dbo.TA_CONFIG_IMP_CPTE (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    LETRA varchar(1) NOT NULL,
    CANTLINEAS int NULL,
    CONSTRAINT PK_TA_CONFIG_IMP_CPTE PRIMARY KEY CLUSTERED (ID)
)
GO

-- Purchase orders ("OC"): the header rows the transfer form reads and closes, and the list of
-- orders received and pending invoice that the family's purchase programs keep.

CREATE TABLE dbo.C_MV_CPTE (
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    FECHA datetime NULL,
    CUENTA varchar(25) NULL,
    NOMBRE varchar(100) NULL,
    ANULADA bit NULL,
    CERRADA bit NULL,
    CONSTRAINT PK_C_MV_CPTE PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE)
)
GO

CREATE TABLE dbo.CO_OC_RecibidasPendienteFac (
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    CONSTRAINT PK_CO_OC_RecibidasPendienteFac PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE)
)
GO

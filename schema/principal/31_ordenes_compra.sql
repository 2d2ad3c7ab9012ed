-- The purchase orders received and pending invoice, a list the family's purchase programs keep.

CREATE TABLE dbo.CO_OC_RecibidasPendienteFac (
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    CONSTRAINT PK_CO_OC_RecibidasPendienteFac PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE)
)
GO

-- The article master with its bar codes, supplier codes, reorder point and suspension, and the
-- price lists that name an article by the supplier's own code. Later changes add the columns they
-- need here.

CREATE TABLE dbo.V_MA_ARTICULOS (
    IDARTICULO varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    IDUNIDAD varchar(4) NULL,
    idTipo varchar(4) NULL,
    codigobarra varchar(25) NULL,
    CODIGOBARRADUN varchar(25) NULL,
    UD_TTE varchar(4) NULL,
    CODIGOBARRA1 varchar(25) NULL,
    UMCB1 varchar(4) NULL,
    CODIGOBARRA2 varchar(25) NULL,
    UMCB2 varchar(4) NULL,
    CODIGOBARRA3 varchar(25) NULL,
    UMCB3 varchar(4) NULL,
    CODIGOBARRA4 varchar(25) NULL,
    UMCB4 varchar(4) NULL,
    CodigoArtProveedor varchar(25) NULL,
    CuentaProveedor varchar(25) NULL,
    PUNTOPEDIDO decimal(18,4) NULL,
    SUSPENDIDO bit NULL DEFAULT 0,
    CONSTRAINT PK_V_MA_ARTICULOS PRIMARY KEY CLUSTERED (IDARTICULO)
)
GO

CREATE TABLE dbo.V_MA_PRECIOS (
    IDLISTA varchar(4) NOT NULL,
    TIPOLISTA varchar(1) NOT NULL,
    IDARTICULO varchar(25) NOT NULL,
    IDARTICULOPROVEEDOR varchar(25) NULL,
    idunidad varchar(4) NULL,
    CONSTRAINT PK_V_MA_PRECIOS PRIMARY KEY CLUSTERED (IDLISTA, TIPOLISTA, IDARTICULO)
)
GO

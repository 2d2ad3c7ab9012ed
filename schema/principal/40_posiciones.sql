-- The storage layout of the deposits: the positions of each deposit with the order in which they
-- are filled, and the stock balance per deposit, article, position and lot (a balance without a
-- position is the stock the deposit holds outside its layout). Position codes are as long as the
-- stock movements keep them.

CREATE TABLE dbo.MA_POSICIONES (
    IDDEPOSITO varchar(4) NOT NULL,
    IDPOSICION varchar(15) NOT NULL,
    DESCRIPCION varchar(100) NULL,
    ORDENINGRESO int NULL,
    CONSTRAINT PK_MA_POSICIONES PRIMARY KEY CLUSTERED (IDDEPOSITO, IDPOSICION)
)
GO

CREATE TABLE dbo.AC_SALDOSLAYOUT (
    ID int IDENTITY(1,1) NOT NULL,
    IDDEPOSITO varchar(4) NOT NULL,
    IDARTICULO varchar(25) NOT NULL,
    IDPOSICION varchar(15) NULL,
    NROLOTE varchar(25) NULL,
    IDUNIDADBASE varchar(4) NULL,
    SALDO money NULL,
    CONSTRAINT PK_AC_SALDOSLAYOUT PRIMARY KEY CLUSTERED (ID)
)
GO

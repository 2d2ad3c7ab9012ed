-- The charges applied to customer accounts, with what is still to be paid of each.

CREATE TABLE dbo.V_MV_CargosAplicados (
    ID int IDENTITY(1,1) NOT NULL,
    CUENTA varchar(25) NOT NULL,
    Matricula varchar(25) NULL,
    Detalle varchar(100) NULL,
    SALDO money NULL,
    CONSTRAINT PK_V_MV_CargosAplicados PRIMARY KEY CLUSTERED (ID)
)
GO

-- The session audit (one row per session start) and the error table (one row per recorded failure).

CREATE TABLE dbo.Control_Acceso (
    id int IDENTITY(1,1) NOT NULL,
    Maquina varchar(50) NULL,
    Usuario varchar(50) NULL,
    Formulario varchar(50) NULL,
    Tarea varchar(100) NULL,
    Ingreso datetime NULL,
    NombreUsuario varchar(50) NULL,
    Egreso datetime NULL,
    CONSTRAINT PK_Control_Acceso PRIMARY KEY CLUSTERED (id)
)
GO

CREATE TABLE dbo.AUX_ERR (
    Id int IDENTITY(1,1) NOT NULL,
    Proceso varchar(255) NULL,
    Fecha datetime NULL,
    Error int NULL,
    Descripcion varchar(250) NULL,
    SQL text NULL,
    pc varchar(50) NULL,
    Usuario varchar(50) NULL,
    CONSTRAINT PK_AUX_ERR PRIMARY KEY CLUSTERED (Id)
)
GO

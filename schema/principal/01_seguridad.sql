-- Users, the tasks granted to them and the menu entries of the family's programs.

CREATE TABLE dbo.TA_USUARIOS (
    Nombre varchar(50) NOT NULL,
    Administrador int NOT NULL CONSTRAINT DF_TA_USUARIOS_Administrador DEFAULT (0),
    IdDeposito varchar(4) NULL,
    UNegocio varchar(4) NULL,
    verproforma bit NOT NULL CONSTRAINT DF_TA_USUARIOS_verproforma DEFAULT (0),
    CONSTRAINT PK_TA_USUARIOS PRIMARY KEY CLUSTERED (Nombre)
)
GO

CREATE TABLE dbo.TA_MENU (
    Clave varchar(20) NOT NULL,
    Proceso varchar(100) NULL,
    Nombre varchar(100) NULL,
    CONSTRAINT PK_TA_MENU PRIMARY KEY CLUSTERED (Clave)
)
GO

CREATE TABLE dbo.TA_TAREAS (
    USUARIO varchar(50) NOT NULL,
    TAREA varchar(20) NOT NULL,
    CONSTRAINT PK_TA_TAREAS PRIMARY KEY CLUSTERED (USUARIO, TAREA),
    CONSTRAINT FK_TA_TAREAS_TA_MENU FOREIGN KEY (TAREA) REFERENCES dbo.TA_MENU (Clave)
)
GO

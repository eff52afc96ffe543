<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Msg</name>
    <message>
        <source>Invalid date (date should be of type dd/mm)</source>
        <comment>InvalidDate</comment>
        <translation>Fecha no válida (la fecha debe tener el formato dd/mm)</translation>
    </message>
    <message>
        <source>Error converting real to string</source>
        <comment>ErrorConvertingReal</comment>
        <translation>Error al convertir un número real en texto</translation>
    </message>
    <message>
        <source>Error converting integer to string</source>
        <comment>ErrorConvertingInteger</comment>
        <translation>Error al convertir un número entero en texto</translation>
    </message>
    <message>
        <source>This file is not a valid VESKARO file</source>
        <comment>NotValidFile</comment>
        <translation>Este archivo no es un archivo válido de VESKARO</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <comment>ValueOutOfRange</comment>
        <translation>Valor fuera de rango</translation>
    </message>
    <message>
        <source>untitled</source>
        <comment>Untitled</comment>
        <translation>sin título</translation>
    </message>
    <message>
        <source>January</source>
        <comment>January</comment>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>February</comment>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>March</comment>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>April</comment>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>May</comment>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>June</comment>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>July</comment>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>August</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>September</comment>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>October</comment>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>November</comment>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>December</comment>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>UnitDegC</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>%</source>
        <comment>UnitPercent</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>kPa</source>
        <comment>UnitKPa</comment>
        <translation>kPa</translation>
    </message>
    <message>
        <source>km/day</source>
        <comment>UnitKmDay</comment>
        <translation>km/day</translation>
    </message>
    <message>
        <source>m/s</source>
        <comment>UnitMS</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>UnitHours</comment>
        <translation>horas</translation>
    </message>
    <message>
        <source>fraction</source>
        <comment>UnitFraction</comment>
        <translation>fracción</translation>
    </message>
    <message>
        <source>MJ/m²/day</source>
        <comment>UnitMJ</comment>
        <translation>MJ/m²/day</translation>
    </message>
    <message>
        <source>mm/day</source>
        <comment>UnitMmDay</comment>
        <translation>mm/day</translation>
    </message>
    <message>
        <source>mm/dec</source>
        <comment>UnitMmDec</comment>
        <translation>mm/dec</translation>
    </message>
    <message>
        <source>mm/month</source>
        <comment>UnitMmMonth</comment>
        <translation>mm/month</translation>
    </message>
    <message>
        <source>mm/d</source>
        <comment>UnitMmD</comment>
        <translation>mm/d</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>UnitMm</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>m</source>
        <comment>UnitM</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>l/s/ha</source>
        <comment>UnitLSHa</comment>
        <translation>l/s/ha</translation>
    </message>
    <message>
        <source>in mm/day</source>
        <comment>InMmDay</comment>
        <translation>en mm/day</translation>
    </message>
    <message>
        <source>in mm/month</source>
        <comment>InMmMonth</comment>
        <translation>en mm/month</translation>
    </message>
    <message>
        <source>in l/s/ha</source>
        <comment>InLSH</comment>
        <translation>en l/s/ha</translation>
    </message>
    <message>
        <source>An error occurred trying to read data from a configuration (.ini) file</source>
        <comment>IniReadError</comment>
        <translation>Se produjo un error al intentar leer datos de un archivo de configuración (.ini)</translation>
    </message>
    <message>
        <source>An error occurred trying to write data to a configuration (.ini) file</source>
        <comment>IniWriteError</comment>
        <translation>Se produjo un error al intentar escribir datos en un archivo de configuración (.ini)</translation>
    </message>
    <message>
        <source>An error occurred. Please report this error to KELD</source>
        <comment>UnexpectedError</comment>
        <translation>Se produjo un error. Por favor, comunique este error a KELD</translation>
    </message>
    <message>
        <source>Current session cannot be saved or closed since some data have still &quot;untitled&quot; status</source>
        <comment>SesUntitledData</comment>
        <translation>La sesión actual no se puede guardar ni cerrar porque algunos datos todavía tienen el estado &quot;sin título&quot;</translation>
    </message>
    <message>
        <source>Session files (*.ses)|*.SES</source>
        <comment>SesFilter</comment>
        <translation>Archivos de sesión (*.ses)|*.SES</translation>
    </message>
    <message>
        <source>File extension for this file type should be %s</source>
        <comment>SesWrongExtension</comment>
        <translation>La extensión de archivo para este tipo de archivo debe ser %s</translation>
    </message>
    <message>
        <source>File %s already exists<byte value="xd"/>Do you want to replace it?</source>
        <comment>SesFileExists</comment>
        <translation>El archivo %s ya existe<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Error writing current session to file %s</source>
        <comment>SesWriteError</comment>
        <translation>Error al escribir la sesión actual en el archivo %s</translation>
    </message>
    <message>
        <source>Save changes to this session?</source>
        <comment>SesSaveChanges</comment>
        <translation>¿Guardar los cambios de esta sesión?</translation>
    </message>
    <message>
        <source>Error reading session from file %s</source>
        <comment>SesReadError</comment>
        <translation>Error al leer la sesión del archivo %s</translation>
    </message>
    <message>
        <source>Could not find %s file %s<byte value="xd"/>Do you want to look for this or another %s file yourself ?</source>
        <comment>SesMissingFile</comment>
        <translation>No se encontró el archivo de %s %s<byte value="xd"/>¿Desea buscar usted mismo este u otro archivo de %s?</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>SesWordETo</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>SesWordRain</comment>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>SesWordSoil</comment>
        <translation>suelo</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>SesWordPattern</comment>
        <translation>patrón de cultivos</translation>
    </message>
    <message>
        <source>Dry crop</source>
        <comment>SesWordCrop</comment>
        <translation>cultivo (no arroz)</translation>
    </message>
    <message>
        <source>Schedule</source>
        <comment>SesWordSchedule</comment>
        <translation>calendario</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith (*.pem,*.pen)|*.PEM;*.PEN|Decade ETo Penman Monteith (.pec)|*.PEC|Daily ETo Penman Monteith (*.ped)|*.PED|Monthly measured ETo (*.pmm)|*.PMM|Decade measured ETo (*.pmc)|*.PMC|Daily measured ETo (*.pmd)|*.PMD|All ETo files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</source>
        <comment>SesClimateFilter</comment>
        <translation>ETo Penman Monteith mensual (*.pem,*.pen)|*.PEM;*.PEN|ETo Penman Monteith decadal (.pec)|*.PEC|ETo Penman Monteith diaria (*.ped)|*.PED|ETo medida mensual (*.pmm)|*.PMM|ETo medida decadal (*.pmc)|*.PMC|ETo medida diaria (*.pmd)|*.PMD|Todos los archivos de ETo|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</translation>
    </message>
    <message>
        <source>Monthly rain (*.crm,*.cli)|*.CRM;*.CLI|Decade rain (*.crc)|*.CRC|Daily rain (*.crd)|*.CRD|All rain files|*.CRM;*.CLI;*.CRC;*.CRD</source>
        <comment>SesRainFilter</comment>
        <translation>Lluvia mensual (*.crm,*.cli)|*.CRM;*.CLI|Lluvia decadal (*.crc)|*.CRC|Lluvia diaria (*.crd)|*.CRD|Todos los archivos de lluvia|*.CRM;*.CLI;*.CRC;*.CRD</translation>
    </message>
    <message>
        <source>Soil files (*.soi)|*.SOI</source>
        <comment>SesSoilFilter</comment>
        <translation>Archivos de suelo (*.soi)|*.SOI</translation>
    </message>
    <message>
        <source>Cropping pattern files (*.pat)|*.PAT</source>
        <comment>SesPatternFilter</comment>
        <translation>Archivos de patrón de cultivos (*.pat)|*.PAT</translation>
    </message>
    <message>
        <source>Crop files (*.cro)|*.CRO</source>
        <comment>SesCropFilter</comment>
        <translation>Archivos de cultivo (*.cro)|*.CRO</translation>
    </message>
    <message>
        <source>Schedule files (*.sch)|*.SCH</source>
        <comment>SesScheduleFilter</comment>
        <translation>Archivos de calendario (*.sch)|*.SCH</translation>
    </message>
    <message>
        <source>Humidity value out of range</source>
        <comment>HumidityOutOfRange</comment>
        <translation>Valor de humedad fuera de rango</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>ClimateOpenError</comment>
        <translation>Error al abrir el archivo %s<byte value="xd"/>Causa probable: el archivo no existe</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>ClimateReadError</comment>
        <translation>Error al leer datos del archivo %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>ClimateWriteError</comment>
        <translation>Error al escribir datos en el archivo %s<byte value="xd"/>Causas posibles: unidad o directorio de destino no válido, o archivo de solo lectura</translation>
    </message>
    <message>
        <source>Minimum temp should be smaller than maximum temp</source>
        <comment>MinTempSmallerThanMax</comment>
        <translation>La temperatura mínima debe ser menor que la temperatura máxima</translation>
    </message>
    <message>
        <source>Min and max temperatures needed</source>
        <comment>MinMaxTempsNeeded</comment>
        <translation>Se necesitan las temperaturas mínima y máxima</translation>
    </message>
    <message>
        <source>Values for altitude, latitude, temperatures, humidity and wind needed</source>
        <comment>SunshineEstimateNeeds</comment>
        <translation>Se necesitan valores de altitud, latitud, temperaturas, humedad y viento</translation>
    </message>
    <message>
        <source>The radiation of %s is outside what the sunshine can give (0.25 to 0.75 times the extraterrestrial radiation): the nearest limit was taken</source>
        <comment>RadiationLimited</comment>
        <translation>La radiación de %s está fuera de lo que la insolación puede dar (0,25 a 0,75 veces la radiación extraterrestre): se tomó el límite más cercano</translation>
    </message>
    <message>
        <source>Save changes to current climate/ETo data ?</source>
        <comment>SaveClimateQuestion</comment>
        <translation>¿Guardar los cambios de los datos actuales de clima/ETo?</translation>
    </message>
    <message>
        <source>Save changes to current rain data ?</source>
        <comment>SaveRainQuestion</comment>
        <translation>¿Guardar los cambios de los datos actuales de lluvia?</translation>
    </message>
    <message>
        <source>Save changes to current crop data ?</source>
        <comment>SaveCropQuestion</comment>
        <translation>¿Guardar los cambios de los datos actuales de cultivo?</translation>
    </message>
    <message>
        <source>Save changes to current soil data ? </source>
        <comment>SaveSoilQuestion</comment>
        <translation>¿Guardar los cambios de los datos actuales de suelo? </translation>
    </message>
    <message>
        <source>Daily ETo Penman-Monteith</source>
        <comment>KindDailyEToPM</comment>
        <translation>ETo Penman-Monteith diaria</translation>
    </message>
    <message>
        <source>Decade ETo Penman-Monteith</source>
        <comment>KindDecadeEToPM</comment>
        <translation>ETo Penman-Monteith decadal</translation>
    </message>
    <message>
        <source>Monthly ETo Penman-Monteith</source>
        <comment>KindMonthlyEToPM</comment>
        <translation>ETo Penman-Monteith mensual</translation>
    </message>
    <message>
        <source>Daily measured ETo</source>
        <comment>KindDailyMeasuredETo</comment>
        <translation>ETo medida diaria</translation>
    </message>
    <message>
        <source>Decade measured ETo</source>
        <comment>KindDecadeMeasuredETo</comment>
        <translation>ETo medida decadal</translation>
    </message>
    <message>
        <source>Monthly measured ETo</source>
        <comment>KindMonthlyMeasuredETo</comment>
        <translation>ETo medida mensual</translation>
    </message>
    <message>
        <source>Import climate data...</source>
        <comment>ImportMenuItem</comment>
        <translation>Importar datos climáticos...</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)|*.CSV;*.TXT</source>
        <comment>ImportFilter</comment>
        <translation>Archivos CSV (*.csv *.txt)|*.CSV;*.TXT</translation>
    </message>
    <message>
        <source>Import climate data</source>
        <comment>ImportCaption</comment>
        <translation>Importar datos climáticos</translation>
    </message>
    <message>
        <source> Columns of the file </source>
        <comment>ImportColumnsBox</comment>
        <translation> Columnas del archivo </translation>
    </message>
    <message>
        <source> First rows of the file </source>
        <comment>ImportPreviewBox</comment>
        <translation> Primeras filas del archivo </translation>
    </message>
    <message>
        <source> Station </source>
        <comment>ImportStationBox</comment>
        <translation> Estación </translation>
    </message>
    <message>
        <source>Column</source>
        <comment>ImportHeadColumn</comment>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Quantity</source>
        <comment>ImportHeadQuantity</comment>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>ImportHeadUnit</comment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>ImportLine</comment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>(ignore)</source>
        <comment>ImportIgnore</comment>
        <translation>(ignorar)</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <comment>ImportTMin</comment>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <comment>ImportTMax</comment>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Mean temperature</source>
        <comment>ImportTMean</comment>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>ImportWind</comment>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <comment>ImportSunshine</comment>
        <translation>Insolación</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>ImportNothingImported</comment>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>The file holds no header row</source>
        <comment>ImportNoHeader</comment>
        <translation>El archivo no tiene fila de encabezado</translation>
    </message>
    <message>
        <source>The file holds no data rows</source>
        <comment>ImportNoRows</comment>
        <translation>El archivo no tiene filas de datos</translation>
    </message>
    <message>
        <source>Line %s: a quoted value is not closed</source>
        <comment>ImportOpenQuote</comment>
        <translation>Línea %s: un valor entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>Line %s holds %s values, but the header row names %s columns</source>
        <comment>ImportTooManyValues</comment>
        <translation>La línea %s contiene %s valores, pero la fila de encabezado nombra %s columnas</translation>
    </message>
    <message>
        <source>No column holds climate data: give a column the minimum, maximum or mean temperature, the humidity, the wind speed or the sunshine</source>
        <comment>ImportNoClimateColumn</comment>
        <translation>Ninguna columna contiene datos climáticos: asigne a una columna la temperatura mínima, máxima o media, la humedad, la velocidad del viento o la insolación</translation>
    </message>
    <message>
        <source>%s is given by two columns: &quot;%s&quot; and &quot;%s&quot;</source>
        <comment>ImportColumnTwice</comment>
        <translation>%s figura en dos columnas: &quot;%s&quot; y &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Give either the minimum and maximum temperatures or the mean temperature, not both</source>
        <comment>ImportBothTemperatures</comment>
        <translation>Indique las temperaturas mínima y máxima o bien la temperatura media, no ambas</translation>
    </message>
    <message>
        <source>Column &quot;%s&quot;: %s cannot be given in %s</source>
        <comment>ImportWrongUnit</comment>
        <translation>Columna &quot;%s&quot;: %s no se puede indicar en %s</translation>
    </message>
    <message>
        <source>A date column cannot be combined with a month or day column</source>
        <comment>ImportPeriodColumns</comment>
        <translation>Una columna de fecha no se puede combinar con una columna de mes o de día</translation>
    </message>
    <message>
        <source>The file holds %s data rows: give 12 rows (January to December) or 365 rows (1 January to 31 December), or a column with the month, the day or the date</source>
        <comment>ImportRowCount</comment>
        <translation>El archivo contiene %s filas de datos: indique 12 filas (enero a diciembre) o 365 filas (1 de enero a 31 de diciembre), o una columna con el mes, el día o la fecha</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a number</source>
        <comment>ImportNotANumber</comment>
        <translation>Línea %s, columna &quot;%s&quot;: &quot;%s&quot; no es un número</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: %s is out of range (%s to %s)</source>
        <comment>ImportOutOfRange</comment>
        <translation>Línea %s, columna &quot;%s&quot;: %s está fuera de rango (%s a %s)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a month (1 to 12 or a month name)</source>
        <comment>ImportBadMonth</comment>
        <translation>Línea %s, columna &quot;%s&quot;: &quot;%s&quot; no es un mes (1 a 12 o un nombre de mes)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a day of the month</source>
        <comment>ImportBadDay</comment>
        <translation>Línea %s, columna &quot;%s&quot;: &quot;%s&quot; no es un día del mes</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a day of the year (1 to 365)</source>
        <comment>ImportBadDayOfYear</comment>
        <translation>Línea %s, columna &quot;%s&quot;: &quot;%s&quot; no es un día del año (1 a 365)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a date (dd/mm, dd/mm/yyyy or yyyy-mm-dd; for monthly data mm/yyyy or yyyy-mm)</source>
        <comment>ImportBadDate</comment>
        <translation>Línea %s, columna &quot;%s&quot;: &quot;%s&quot; no es una fecha (dd/mm, dd/mm/yyyy o yyyy-mm-dd; para datos mensuales mm/yyyy o yyyy-mm)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: 29 February is not a day of the calendar, which has 365 days</source>
        <comment>ImportLeapDay</comment>
        <translation>Línea %s, columna &quot;%s&quot;: el 29 de febrero no es un día del calendario, que tiene 365 días</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: the period of the row is missing</source>
        <comment>ImportNoPeriod</comment>
        <translation>Línea %s, columna &quot;%s&quot;: falta el período de la fila</translation>
    </message>
    <message>
        <source>Line %s: %s is given again (first on line %s)</source>
        <comment>ImportPeriodTwice</comment>
        <translation>Línea %s: %s se indica de nuevo (por primera vez en la línea %s)</translation>
    </message>
    <message>
        <source>Line %s: the minimum temperature should be smaller than the maximum temperature</source>
        <comment>ImportMinNotBelowMax</comment>
        <translation>Línea %s: la temperatura mínima debe ser menor que la temperatura máxima</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: the vapour pressure is above the saturation vapour pressure of the row&apos;s temperatures</source>
        <comment>ImportHumidityTooHigh</comment>
        <translation>Línea %s, columna &quot;%s&quot;: la presión de vapor supera la presión de saturación de vapor correspondiente a las temperaturas de la fila</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: converting the humidity from %s to %s needs the temperatures of the row</source>
        <comment>ImportHumidityNeedsTemperature</comment>
        <translation>Línea %s, columna &quot;%s&quot;: para convertir la humedad de %s a %s se necesitan las temperaturas de la fila</translation>
    </message>
    <message>
        <source>Converting the sunshine from %s to %s needs the latitude of the station</source>
        <comment>ImportSunshineNeedsLatitude</comment>
        <translation>Para convertir la insolación de %s a %s se necesita la latitud de la estación</translation>
    </message>
    <message>
        <source>%s: value out of range</source>
        <comment>ImportStationOutOfRange</comment>
        <translation>%s: valor fuera de rango</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>RainErrorOpeningFile</comment>
        <translation>Error al abrir el archivo %s<byte value="xd"/>Causa probable: el archivo no existe</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>RainErrorReadingFile</comment>
        <translation>Error al leer datos del archivo %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>RainErrorWritingFile</comment>
        <translation>Error al escribir datos en el archivo %s<byte value="xd"/>Causas posibles: unidad o directorio de destino no válido, o archivo de solo lectura</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>CropSoilOpenError</comment>
        <translation>Error al abrir el archivo %s<byte value="xd"/>Causa probable: el archivo no existe</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>CropSoilReadError</comment>
        <translation>Error al leer datos del archivo %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>CropSoilWriteError</comment>
        <translation>Error al escribir datos en el archivo %s<byte value="xd"/>Causas posibles: unidad o directorio de destino no válido, o archivo de solo lectura</translation>
    </message>
    <message>
        <source>File does not contain cropheight<byte value="xd"/>Edit cropheight or calculate CWR without Kc corrections</source>
        <comment>NoCropHeight</comment>
        <translation>El archivo no contiene la altura del cultivo<byte value="xd"/>Introduzca la altura del cultivo o calcule los requerimientos de agua (CWR) sin correcciones de Kc</translation>
    </message>
    <message>
        <source>Error reading rice data from file %s<byte value="xd"/>Probable cause: this is a rice file of a no longer supported format</source>
        <comment>OldRiceFormat</comment>
        <translation>Error al leer los datos de arroz del archivo %s<byte value="xd"/>Causa probable: es un archivo de arroz con un formato que ya no se admite</translation>
    </message>
    <message>
        <source>Incomplete crop or soil data cannot be saved</source>
        <comment>IncompleteCropSoil</comment>
        <translation>No se pueden guardar datos de cultivo o de suelo incompletos</translation>
    </message>
    <message>
        <source>%s data %sare not OK<byte value="xd"/>Calculation of irrigation schedule not possible</source>
        <comment>CwrDataNotOkSchedule</comment>
        <translation>Los datos de %s %sno son correctos<byte value="xd"/>No es posible calcular el calendario de riego</translation>
    </message>
    <message>
        <source>%s data %sare not OK<byte value="xd"/>Calculation of crop water requirement not possible</source>
        <comment>CwrDataNotOkCwr</comment>
        <translation>Los datos de %s %sno son correctos<byte value="xd"/>No es posible calcular los requerimientos de agua del cultivo</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>CwrDataETo</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>CwrDataRain</comment>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>Dry crop</source>
        <comment>CwrDataDryCrop</comment>
        <translation>cultivo (no arroz)</translation>
    </message>
    <message>
        <source>Rice</source>
        <comment>CwrDataRice</comment>
        <translation>arroz</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>CwrDataSoil</comment>
        <translation>suelo</translation>
    </message>
    <message>
        <source>Nurs</source>
        <comment>CwrStageNurs</comment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>LandPrep</source>
        <comment>CwrStageLandPrep</comment>
        <translation>PrepTer</translation>
    </message>
    <message>
        <source>Nurs/LPr</source>
        <comment>CwrStageNursLPr</comment>
        <translation>Sem/PTe</translation>
    </message>
    <message>
        <source>Init</source>
        <comment>CwrStageInit</comment>
        <translation>Inic</translation>
    </message>
    <message>
        <source>Deve</source>
        <comment>CwrStageDeve</comment>
        <translation>Des</translation>
    </message>
    <message>
        <source>Mid</source>
        <comment>CwrStageMid</comment>
        <translation>Med</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>CwrStageLate</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>SchedTiming1</comment>
        <translation>Regar a intervalos definidos por el usuario</translation>
    </message>
    <message>
        <source>Irrigate at critical depletion</source>
        <comment>SchedTiming2</comment>
        <translation>Regar al agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate below or above critical depletion</source>
        <comment>SchedTiming3</comment>
        <translation>Regar por debajo o por encima del agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>SchedTiming4</comment>
        <translation>Regar a intervalo fijo por etapa</translation>
    </message>
    <message>
        <source>Irrigate at fixed depletion</source>
        <comment>SchedTiming5</comment>
        <translation>Regar a agotamiento fijo</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>SchedTiming6</comment>
        <translation>Regar con una reducción dada de ETc por etapa</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>SchedTiming7</comment>
        <translation>Regar con una reducción dada del rendimiento</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>SchedTiming8</comment>
        <translation>Sin riego (secano)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>SchedAppl1</comment>
        <translation>Lámina de aplicación definida por el usuario</translation>
    </message>
    <message>
        <source>Refill soil to field capacity</source>
        <comment>SchedAppl2</comment>
        <translation>Reponer el suelo a capacidad de campo</translation>
    </message>
    <message>
        <source>Refill soil below / above field capacity</source>
        <comment>SchedAppl3</comment>
        <translation>Reponer el suelo por debajo / por encima de capacidad de campo</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>SchedAppl4</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>SchedDescTiming1</comment>
        <translation>Regar a intervalos definidos por el usuario</translation>
    </message>
    <message>
        <source>Irrigate at 100 % depletion</source>
        <comment>SchedDescTiming2</comment>
        <translation>Regar al 100 % de agotamiento</translation>
    </message>
    <message>
        <source>Irrigate at %s %s depletion</source>
        <comment>SchedDescTiming3</comment>
        <translation>Regar al %s %s de agotamiento</translation>
    </message>
    <message>
        <source>Irrigate at fixed intervals per stage</source>
        <comment>SchedDescTiming4</comment>
        <translation>Regar a intervalos fijos por etapa</translation>
    </message>
    <message>
        <source>Intervals in days: Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>SchedDescTiming4Detail</comment>
        <translation>Intervalos en días: Inic %s, Des %s, Med %s, Fin %s</translation>
    </message>
    <message>
        <source>Irrigate at %s mm depletion</source>
        <comment>SchedDescTiming5</comment>
        <translation>Regar a %s mm de agotamiento</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>SchedDescTiming6</comment>
        <translation>Regar con una reducción dada de ETc por etapa</translation>
    </message>
    <message>
        <source>Reduction per stage in %s : Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>SchedDescTiming6Detail</comment>
        <translation>Reducción por etapa en %s : Inic %s, Des %s, Med %s, Fin %s</translation>
    </message>
    <message>
        <source>Irrigate at %s %s yield reduction</source>
        <comment>SchedDescTiming7</comment>
        <translation>Regar al %s %s de reducción del rendimiento</translation>
    </message>
    <message>
        <source>No predefined irrigation </source>
        <comment>SchedDescTiming8</comment>
        <translation>Sin riego predefinido </translation>
    </message>
    <message>
        <source>User defined application depths</source>
        <comment>SchedDescAppl1</comment>
        <translation>Láminas de aplicación definidas por el usuario</translation>
    </message>
    <message>
        <source>Refill to %s %s of field capacity</source>
        <comment>SchedDescApplRefill</comment>
        <translation>Reponer hasta el %s %s de la capacidad de campo</translation>
    </message>
    <message>
        <source>Fixed application depth of %s mm</source>
        <comment>SchedDescAppl4</comment>
        <translation>Lámina de aplicación fija de %s mm</translation>
    </message>
    <message>
        <source>TIMING AND APPLICATION ADJUSTED BY USER</source>
        <comment>SchedAdjustedByUser</comment>
        <translation>MOMENTO Y APLICACIÓN AJUSTADOS POR EL USUARIO</translation>
    </message>
    <message>
        <source> (adjusted by user)</source>
        <comment>SchedAdjustedSuffix</comment>
        <translation> (ajustado por el usuario)</translation>
    </message>
    <message>
        <source>First undo user adjustments before changing scheduling options</source>
        <comment>SchedUndoAdjustmentsFirst</comment>
        <translation>Deshaga primero los ajustes del usuario antes de cambiar las opciones de programación</translation>
    </message>
    <message>
        <source>Save user adjusted irrigation schedule ?</source>
        <comment>SchedSaveQuestion</comment>
        <translation>¿Guardar el calendario de riego ajustado por el usuario?</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <comment>SchedInvalidEntry</comment>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Error; please report!!</source>
        <comment>SchedAdjustFailed</comment>
        <translation>Error; ¡por favor, infórmelo!</translation>
    </message>
    <message>
        <source>The schedule holds 370 irrigations, the most it can hold<byte value="xd"/>Remove an irrigation before adding another</source>
        <comment>SchedListFull</comment>
        <translation>El calendario contiene 370 riegos, el máximo que admite<byte value="xd"/>Elimine un riego antes de añadir otro</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>SchedFileOpenError</comment>
        <translation>Error al abrir el archivo %s<byte value="xd"/>Causa probable: el archivo no existe</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>SchedFileReadError</comment>
        <translation>Error al leer datos del archivo %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>SchedFileWriteError</comment>
        <translation>Error al escribir datos en el archivo %s<byte value="xd"/>Causas posibles: unidad o directorio de destino no válido, o archivo de solo lectura</translation>
    </message>
    <message>
        <source>No user timing set. No calculations possible</source>
        <comment>RiceNoUserTiming</comment>
        <translation>No se ha definido el momento de riego del usuario. No es posible calcular</translation>
    </message>
    <message>
        <source>No user application set. No calculations possible</source>
        <comment>RiceNoUserApplication</comment>
        <translation>No se ha definido la aplicación del usuario. No es posible calcular</translation>
    </message>
    <message>
        <source>Error in ETc calc: deplSAT &gt; potRootSAT while deplTAM still zero</source>
        <comment>RiceEtcChoiceError</comment>
        <translation>Error en el cálculo de ETc: deplSAT &gt; potRootSAT mientras deplTAM sigue siendo cero</translation>
    </message>
    <message>
        <source>Error? depletion of puddle &gt; potential depletion puddle</source>
        <comment>RicePuddleDeplError</comment>
        <translation>¿Error? agotamiento de la capa fangueada &gt; agotamiento potencial de la capa fangueada</translation>
    </message>
    <message>
        <source>Error?? Depletion SAT &gt; Potential SAT</source>
        <comment>RiceSatDeplError</comment>
        <translation>¿¿Error?? Agotamiento SAT &gt; SAT potencial</translation>
    </message>
    <message>
        <source>Error??: depletion root SM &gt; potential root SM</source>
        <comment>RiceRootDeplError</comment>
        <translation>¿¿Error??: agotamiento HS zona radicular &gt; HS potencial zona radicular</translation>
    </message>
    <message>
        <source>Current scheduling settings causes puddle to break during land preparation</source>
        <comment>RicePuddleBreaks</comment>
        <translation>La configuración actual de programación hace que la capa fangueada se rompa durante la preparación del terreno</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>PatOpenError</comment>
        <translation>Error al abrir el archivo %s<byte value="xd"/>Causa probable: el archivo no existe</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>PatReadError</comment>
        <translation>Error al leer datos del archivo %s</translation>
    </message>
    <message>
        <source>Error in cropping pattern while reading data from file %s<byte value="xd"/>Probable cause: this file does not exist in default directory</source>
        <comment>PatCropFileError</comment>
        <translation>Error en el patrón de cultivos al leer datos del archivo %s<byte value="xd"/>Causa probable: este archivo no existe en el directorio predeterminado</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>PatWriteError</comment>
        <translation>Error al escribir datos en el archivo %s<byte value="xd"/>Causas posibles: unidad o directorio de destino no válido, o archivo de solo lectura</translation>
    </message>
    <message>
        <source>Error in cropping pattern<byte value="xd"/>Data cannot be saved</source>
        <comment>PatCannotSave</comment>
        <translation>Error en el patrón de cultivos<byte value="xd"/>No se pueden guardar los datos</translation>
    </message>
    <message>
        <source>Total area on %s is more than 100 percent</source>
        <comment>PatAreaTooLarge</comment>
        <translation>La superficie total el %s supera el 100 por ciento</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <comment>PatInvalidFilename</comment>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Save changes to current cropping pattern ? </source>
        <comment>PatSaveChanges</comment>
        <translation>¿Guardar los cambios del patrón de cultivos actual? </translation>
    </message>
    <message>
        <source>Error in cropping pattern<byte value="xd"/>Calculation of scheme supply not possible</source>
        <comment>SchemeCountError</comment>
        <translation>Error en el patrón de cultivos<byte value="xd"/>No es posible calcular el suministro del sistema</translation>
    </message>
    <message>
        <source> Calculating scheme supply.....</source>
        <comment>SchemeCalculating</comment>
        <translation> Calculando el suministro del sistema.....</translation>
    </message>
    <message>
        <source>Scheme Supply</source>
        <comment>SchemeCaption</comment>
        <translation>Suministro del sistema</translation>
    </message>
    <message>
        <source>Precipitation deficit</source>
        <comment>SchemePrecipDeficit</comment>
        <translation>Déficit de precipitación</translation>
    </message>
    <message>
        <source>Net scheme irr.req.</source>
        <comment>SchemeNetRequirement</comment>
        <translation>Req. neto riego sistema</translation>
    </message>
    <message>
        <source>Irrigated area</source>
        <comment>SchemeIrrigatedArea</comment>
        <translation>Superficie regada</translation>
    </message>
    <message>
        <source>(% of total area)</source>
        <comment>SchemePercentOfTotal</comment>
        <translation>(% de la superficie total)</translation>
    </message>
    <message>
        <source>Irr.req. for actual area</source>
        <comment>SchemeActualArea</comment>
        <translation>Req. riego sup. real</translation>
    </message>
    <message>
        <source>(l/s/ha)</source>
        <comment>SchemeLSHUnit</comment>
        <translation>(l/s/ha)</translation>
    </message>
    <message>
        <source>ETo station</source>
        <comment>SchemeEToStation</comment>
        <translation>Estación de ETo</translation>
    </message>
    <message>
        <source>Rain station</source>
        <comment>SchemeRainStation</comment>
        <translation>Estación de lluvia</translation>
    </message>
    <message>
        <source>File: </source>
        <comment>OutFile</comment>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source> data</source>
        <comment>OutDataSuffix</comment>
        <translation> (datos)</translation>
    </message>
    <message>
        <source>Daily ETo Penman-Monteith</source>
        <comment>OutKindDayPM</comment>
        <translation>ETo Penman-Monteith diaria</translation>
    </message>
    <message>
        <source>Decade ETo Penman-Monteith</source>
        <comment>OutKindDecadePM</comment>
        <translation>ETo Penman-Monteith decadal</translation>
    </message>
    <message>
        <source>Monthly ETo Penman-Monteith</source>
        <comment>OutKindMonthPM</comment>
        <translation>ETo Penman-Monteith mensual</translation>
    </message>
    <message>
        <source>Daily measured ETo</source>
        <comment>OutKindDayMeasured</comment>
        <translation>ETo medida diaria</translation>
    </message>
    <message>
        <source>Decade measured ETo</source>
        <comment>OutKindDecadeMeasured</comment>
        <translation>ETo medida decadal</translation>
    </message>
    <message>
        <source>Monthly measured ETo</source>
        <comment>OutKindMonthMeasured</comment>
        <translation>ETo medida mensual</translation>
    </message>
    <message>
        <source>Min Temp</source>
        <comment>OutMinTemp</comment>
        <translation>Temp mín</translation>
    </message>
    <message>
        <source>Max Temp</source>
        <comment>OutMaxTemp</comment>
        <translation>Temp máx</translation>
    </message>
    <message>
        <source>Avg Temp</source>
        <comment>OutAvgTemp</comment>
        <translation>Temp med</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>OutHumidity</comment>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>OutWind</comment>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>OutSun</comment>
        <translation>Insol.</translation>
    </message>
    <message>
        <source>Rad</source>
        <comment>OutRad</comment>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radiation</source>
        <comment>OutSunRadiation</comment>
        <translation>Radiación</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>OutETo</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>OutAverage</comment>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Month/Dec</source>
        <comment>OutMonthDec</comment>
        <translation>Mes/Déc</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>OutMonth</comment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>OutDay</comment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>OutYear</comment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Dec 1</source>
        <comment>OutDec1</comment>
        <translation>Déc 1</translation>
    </message>
    <message>
        <source>Dec 2</source>
        <comment>OutDec2</comment>
        <translation>Déc 2</translation>
    </message>
    <message>
        <source>Dec 3</source>
        <comment>OutDec3</comment>
        <translation>Déc 3</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>OutCountry</comment>
        <translation>País</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>OutStation</comment>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>OutAltitude</comment>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>m.</source>
        <comment>OutAltitudeUnit</comment>
        <translation>m.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>OutLatitude</comment>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>OutLongitude</comment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>°N</source>
        <comment>OutNorth</comment>
        <translation>°N</translation>
    </message>
    <message>
        <source>°S</source>
        <comment>OutSouth</comment>
        <translation>°S</translation>
    </message>
    <message>
        <source>°E</source>
        <comment>OutEast</comment>
        <translation>°E</translation>
    </message>
    <message>
        <source>°W</source>
        <comment>OutWestText</comment>
        <translation>°O</translation>
    </message>
    <message>
        <source>Monthly rain</source>
        <comment>OutKindMonthRain</comment>
        <translation>Lluvia mensual</translation>
    </message>
    <message>
        <source>Decade rain</source>
        <comment>OutKindDecadeRain</comment>
        <translation>Lluvia decadal</translation>
    </message>
    <message>
        <source>Daily rain</source>
        <comment>OutKindDayRain</comment>
        <translation>Lluvia diaria</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>OutRain</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Eff rain</source>
        <comment>OutEffRainMonthly</comment>
        <translation>Prec. ef.</translation>
    </message>
    <message>
        <source>Eff Rain</source>
        <comment>OutEffRain</comment>
        <translation>Prec. ef.</translation>
    </message>
    <message>
        <source>dec 1</source>
        <comment>OutDecLower1</comment>
        <translation>déc 1</translation>
    </message>
    <message>
        <source>dec 2</source>
        <comment>OutDecLower2</comment>
        <translation>déc 2</translation>
    </message>
    <message>
        <source>dec 3</source>
        <comment>OutDecLower3</comment>
        <translation>déc 3</translation>
    </message>
    <message>
        <source>month</source>
        <comment>OutMonthLower</comment>
        <translation>mes</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>OutTotal</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Rain</source>
        <comment>OutTotalRain</comment>
        <translation>Lluvia total</translation>
    </message>
    <message>
        <source>Total Eff Rain</source>
        <comment>OutTotalEffRain</comment>
        <translation>Prec. ef. total</translation>
    </message>
    <message>
        <source>Eff. rain method</source>
        <comment>OutEffRainMethod</comment>
        <translation>Método prec. ef.</translation>
    </message>
    <message>
        <source>Fixed percentage</source>
        <comment>OutMethodFixed</comment>
        <translation>Porcentaje fijo</translation>
    </message>
    <message>
        <source>KELD/NORV formula</source>
        <comment>OutMethodDependable</comment>
        <translation>Fórmula KELD/NORV</translation>
    </message>
    <message>
        <source>Empirical formula</source>
        <comment>OutMethodEmpirical</comment>
        <translation>Fórmula empírica</translation>
    </message>
    <message>
        <source>USDA S.C. Method</source>
        <comment>OutMethodUsda</comment>
        <translation>Método USDA S.C.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>OutMethodNone</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Effective rain is %s %s of actual rain</source>
        <comment>OutFixedText</comment>
        <translation>La precipitación efectiva es el %s %s de la lluvia real</translation>
    </message>
    <message>
        <source>Dependable rain (KELD / NORV formula):</source>
        <comment>OutDependableText</comment>
        <translation>Precipitación confiable (fórmula KELD / NORV):</translation>
    </message>
    <message>
        <source>Peff = 0.6 * Pmon - 10  for Pmon &lt;= 70 mm</source>
        <comment>OutDependableMonth1</comment>
        <translation>Pef = 0.6 * Pmes - 10  para Pmes &lt;= 70 mm</translation>
    </message>
    <message>
        <source>Peff = 0.8 * Pmon - 24  for Pmon  &gt; 70 mm</source>
        <comment>OutDependableMonth2</comment>
        <translation>Pef = 0.8 * Pmes - 24  para Pmes  &gt; 70 mm</translation>
    </message>
    <message>
        <source>Peff = 0.6 * Pdec - 10/3  for Pdec &lt;= 70/3 mm</source>
        <comment>OutDependableDecade1</comment>
        <translation>Pef = 0.6 * Pdec - 10/3  para Pdec &lt;= 70/3 mm</translation>
    </message>
    <message>
        <source>Peff = 0.8 * Pdec - 24/3  for Pdec  &gt; 70/3 mm</source>
        <comment>OutDependableDecade2</comment>
        <translation>Pef = 0.8 * Pdec - 24/3  para Pdec  &gt; 70/3 mm</translation>
    </message>
    <message>
        <source>Empirical formula:</source>
        <comment>OutEmpiricalText</comment>
        <translation>Fórmula empírica:</translation>
    </message>
    <message>
        <source>Peff = %s * Pmon + %s    for Pmon &lt;= %s</source>
        <comment>OutEmpiricalMonth1</comment>
        <translation>Pef = %s * Pmes + %s    para Pmes &lt;= %s</translation>
    </message>
    <message>
        <source>Peff = %s * Pmon + %s    for Pmon  &gt; %s</source>
        <comment>OutEmpiricalMonth2</comment>
        <translation>Pef = %s * Pmes + %s    para Pmes  &gt; %s</translation>
    </message>
    <message>
        <source>Peff = %s * Pdec + %s/3  for Pmon &lt;= %s/3</source>
        <comment>OutEmpiricalDecade1</comment>
        <translation>Pef = %s * Pdec + %s/3  para Pdec &lt;= %s/3</translation>
    </message>
    <message>
        <source>Peff = %s * Pdec + %s/3  for Pmon  &gt; %s/3</source>
        <comment>OutEmpiricalDecade2</comment>
        <translation>Pef = %s * Pdec + %s/3  para Pdec  &gt; %s/3</translation>
    </message>
    <message>
        <source>USDA Soil Conservation Service formula:</source>
        <comment>OutUsdaText</comment>
        <translation>Fórmula del Servicio de Conservación de Suelos del USDA:</translation>
    </message>
    <message>
        <source>Peff = Pmon * (125 - 0.2 * Pmon) / 125  for Pmon &lt;= 250 mm</source>
        <comment>OutUsdaMonth1</comment>
        <translation>Pef = Pmes * (125 - 0.2 * Pmes) / 125  para Pmes &lt;= 250 mm</translation>
    </message>
    <message>
        <source>Peff = 125 + 0.1 * Pmon                 for Pmon  &gt; 250 mm</source>
        <comment>OutUsdaMonth2</comment>
        <translation>Pef = 125 + 0.1 * Pmes                 para Pmes  &gt; 250 mm</translation>
    </message>
    <message>
        <source>Peff = Pdec * (125 - 0.6 * Pdec) / 125  for Pdec &lt;= 250/3 mm</source>
        <comment>OutUsdaDecade1</comment>
        <translation>Pef = Pdec * (125 - 0.6 * Pdec) / 125  para Pdec &lt;= 250/3 mm</translation>
    </message>
    <message>
        <source>Peff = 125 / 3 + 0.1 * Pdec             for Pdec  &gt; 250/3 mm</source>
        <comment>OutUsdaDecade2</comment>
        <translation>Pef = 125 / 3 + 0.1 * Pdec             para Pdec  &gt; 250/3 mm</translation>
    </message>
    <message>
        <source>Rainfall not considered (effective rainfall = 0)</source>
        <comment>OutNoneText</comment>
        <translation>Precipitación no considerada (precipitación efectiva = 0)</translation>
    </message>
    <message>
        <source>Crop Water Requirements</source>
        <comment>OutCwrTitle</comment>
        <translation>Requerimientos de agua del cultivo</translation>
    </message>
    <message>
        <source>ETo station</source>
        <comment>OutEtoStation</comment>
        <translation>Estación de ETo</translation>
    </message>
    <message>
        <source>Rain station</source>
        <comment>OutRainStation</comment>
        <translation>Estación de lluvia</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>OutCrop</comment>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Planting date</source>
        <comment>OutPlantingDate</comment>
        <translation>Fecha de siembra</translation>
    </message>
    <message>
        <source>Decade</source>
        <comment>OutDecade</comment>
        <translation>Década</translation>
    </message>
    <message>
        <source>Stage</source>
        <comment>OutStage</comment>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Kc</source>
        <comment>OutKc</comment>
        <translation>Kc</translation>
    </message>
    <message>
        <source>coeff</source>
        <comment>OutCoeff</comment>
        <translation>coef.</translation>
    </message>
    <message>
        <source>ETc</source>
        <comment>OutETc</comment>
        <translation>ETc</translation>
    </message>
    <message>
        <source>Eff rain</source>
        <comment>OutEffRainCwr</comment>
        <translation>Prec. ef.</translation>
    </message>
    <message>
        <source>Irr. Req.</source>
        <comment>OutIrrReq</comment>
        <translation>Req. riego</translation>
    </message>
    <message>
        <source>Totals</source>
        <comment>OutTotals</comment>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Crop irrigation schedule</source>
        <comment>OutDryScheduleTitle</comment>
        <translation>Calendario de riego del cultivo</translation>
    </message>
    <message>
        <source>Rice irrigation schedule</source>
        <comment>OutRiceScheduleTitle</comment>
        <translation>Calendario de riego del arroz</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>OutSoil</comment>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Harvest date</source>
        <comment>OutHarvestDate</comment>
        <translation>Fecha de cosecha</translation>
    </message>
    <message>
        <source>Yield red.</source>
        <comment>OutYieldRed</comment>
        <translation>Red. rend.</translation>
    </message>
    <message>
        <source>Crop scheduling options</source>
        <comment>OutCropSchedulingOptions</comment>
        <translation>Opciones de programación del cultivo</translation>
    </message>
    <message>
        <source>Timing:</source>
        <comment>OutTimingLabel</comment>
        <translation>Momento:</translation>
    </message>
    <message>
        <source>Application:</source>
        <comment>OutApplicationLabel</comment>
        <translation>Aplicación:</translation>
    </message>
    <message>
        <source>Field eff.</source>
        <comment>OutFieldEff</comment>
        <translation>Efic. parcela</translation>
    </message>
    <message>
        <source>TIMING AND APPLICATION ADJUSTED BY USER</source>
        <comment>OutAdjustedByUser</comment>
        <translation>MOMENTO Y APLICACIÓN AJUSTADOS POR EL USUARIO</translation>
    </message>
    <message>
        <source> (adjusted by user)</source>
        <comment>OutAdjustedSuffix</comment>
        <translation> (ajustado por el usuario)</translation>
    </message>
    <message>
        <source> Table format </source>
        <comment>OutTableFormat</comment>
        <translation> Formato de tabla </translation>
    </message>
    <message>
        <source>Irrigation schedule</source>
        <comment>OutIrrigationSchedule</comment>
        <translation>Calendario de riego</translation>
    </message>
    <message>
        <source>Daily soil moisture balance</source>
        <comment>OutDailyBalance</comment>
        <translation>Balance diario de humedad del suelo</translation>
    </message>
    <message>
        <source> Totals </source>
        <comment>OutTotalsBox</comment>
        <translation> Totales </translation>
    </message>
    <message>
        <source> Yield reductions </source>
        <comment>OutYieldBox</comment>
        <translation> Reducciones del rendimiento </translation>
    </message>
    <message>
        <source>Stage</source>
        <comment>OutStageHeading</comment>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Season</source>
        <comment>OutSeason</comment>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>Total gross irrigation</source>
        <comment>OutTotalGrossIrr</comment>
        <translation>Riego bruto total</translation>
    </message>
    <message>
        <source>Total net irrigation</source>
        <comment>OutTotalNetIrr</comment>
        <translation>Riego neto total</translation>
    </message>
    <message>
        <source>Total irrigation losses</source>
        <comment>OutTotalIrrLosses</comment>
        <translation>Pérdidas totales de riego</translation>
    </message>
    <message>
        <source>Total percolation losses</source>
        <comment>OutTotalPercolation</comment>
        <translation>Pérdidas totales por percolación</translation>
    </message>
    <message>
        <source>Actual water use by crop</source>
        <comment>OutActualWaterUse</comment>
        <translation>Uso real de agua por el cultivo</translation>
    </message>
    <message>
        <source>Potential water use by crop</source>
        <comment>OutPotentialWaterUse</comment>
        <translation>Uso potencial de agua por el cultivo</translation>
    </message>
    <message>
        <source>Efficiency irrigation schedule</source>
        <comment>OutEfficiencySchedule</comment>
        <translation>Eficiencia del calendario de riego</translation>
    </message>
    <message>
        <source>Deficiency irrigation schedule</source>
        <comment>OutDeficiencySchedule</comment>
        <translation>Deficiencia del calendario de riego</translation>
    </message>
    <message>
        <source>Total rainfall</source>
        <comment>OutTotalRainfall</comment>
        <translation>Precipitación total</translation>
    </message>
    <message>
        <source>Effective rainfall</source>
        <comment>OutEffectiveRainfall</comment>
        <translation>Precipitación efectiva</translation>
    </message>
    <message>
        <source>Total rain loss</source>
        <comment>OutTotalRainLoss</comment>
        <translation>Pérdida total de precipitación</translation>
    </message>
    <message>
        <source>Moist deficit at harvest</source>
        <comment>OutMoistDeficit</comment>
        <translation>Déficit de humedad a la cosecha</translation>
    </message>
    <message>
        <source>Actual irrigation requirement</source>
        <comment>OutActualIrrReq</comment>
        <translation>Requerimiento real de riego</translation>
    </message>
    <message>
        <source>Efficiency rain</source>
        <comment>OutEfficiencyRain</comment>
        <translation>Eficiencia de la precipitación</translation>
    </message>
    <message>
        <source>Reductions in ETc</source>
        <comment>OutReductionsETc</comment>
        <translation>Reducciones de ETc</translation>
    </message>
    <message>
        <source>Yield response factor</source>
        <comment>OutYieldResponse</comment>
        <translation>Factor de respuesta del rendimiento</translation>
    </message>
    <message>
        <source>Yield reduction</source>
        <comment>OutYieldReduction</comment>
        <translation>Reducción del rendimiento</translation>
    </message>
    <message>
        <source>Cumulative yield reduction</source>
        <comment>OutCumulativeYieldRed</comment>
        <translation>Reducción acumulada del rendimiento</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>OutDate</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>OutColRain</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Ks</source>
        <comment>OutColKs</comment>
        <translation>Ks</translation>
    </message>
    <message>
        <source>Eta</source>
        <comment>OutColEta</comment>
        <translation>Eta</translation>
    </message>
    <message>
        <source>Depl</source>
        <comment>OutColDepl</comment>
        <translation>Agot</translation>
    </message>
    <message>
        <source>Net Irr</source>
        <comment>OutColNetIrr</comment>
        <translation>R. neto</translation>
    </message>
    <message>
        <source>Deficit</source>
        <comment>OutColDeficit</comment>
        <translation>Déficit</translation>
    </message>
    <message>
        <source>Loss</source>
        <comment>OutColLoss</comment>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Gr. Irr</source>
        <comment>OutColGrIrr</comment>
        <translation>R. bruto</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>OutColFlow</comment>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Puddl</source>
        <comment>OutColPuddl</comment>
        <translation>Fang</translation>
    </message>
    <message>
        <source>Percol.</source>
        <comment>OutColPercol</comment>
        <translation>Percol.</translation>
    </message>
    <message>
        <source>Depl.SM</source>
        <comment>OutColDeplSM</comment>
        <translation>Agot.HS</translation>
    </message>
    <message>
        <source>Net Gift</source>
        <comment>OutColNetGift</comment>
        <translation>Ap. neto</translation>
    </message>
    <message>
        <source>Depl.SAT</source>
        <comment>OutColDeplSAT</comment>
        <translation>Agot.SAT</translation>
    </message>
    <message>
        <source>fract.</source>
        <comment>OutUnitFract</comment>
        <translation>fracc.</translation>
    </message>
    <message>
        <source>state</source>
        <comment>OutUnitState</comment>
        <translation>estado</translation>
    </message>
    <message>
        <source>End</source>
        <comment>OutEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Init</source>
        <comment>OutStageInit</comment>
        <translation>Inic</translation>
    </message>
    <message>
        <source>Dev</source>
        <comment>OutStageDev</comment>
        <translation>Des</translation>
    </message>
    <message>
        <source>Mid</source>
        <comment>OutStageMid</comment>
        <translation>Med</translation>
    </message>
    <message>
        <source>End</source>
        <comment>OutStageEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PrePu</source>
        <comment>OutStagePrePu</comment>
        <translation>PreFa</translation>
    </message>
    <message>
        <source>Puddl</source>
        <comment>OutStagePuddl</comment>
        <translation>Fang</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OutPuddleOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Broken</source>
        <comment>OutPuddleBroken</comment>
        <translation>Rota</translation>
    </message>
    <message>
        <source>Prep</source>
        <comment>OutPuddlePrep</comment>
        <translation>Prep</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OutTimDialog1</comment>
        <translation>Regar a intervalos definidos por el usuario</translation>
    </message>
    <message>
        <source>Irrigate at critical depletion</source>
        <comment>OutTimDialog2</comment>
        <translation>Regar al agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate below or above critical depletion</source>
        <comment>OutTimDialog3</comment>
        <translation>Regar por debajo o por encima del agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>OutTimDialog4</comment>
        <translation>Regar a intervalo fijo por etapa</translation>
    </message>
    <message>
        <source>Irrigate at fixed depletion</source>
        <comment>OutTimDialog5</comment>
        <translation>Regar a agotamiento fijo</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OutTimDialog6</comment>
        <translation>Regar con una reducción dada de ETc por etapa</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>OutTimDialog7</comment>
        <translation>Regar con una reducción dada del rendimiento</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>OutTimDialog8</comment>
        <translation>Sin riego (secano)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>OutAppDialog1</comment>
        <translation>Lámina de aplicación definida por el usuario</translation>
    </message>
    <message>
        <source>Refill soil to field capacity</source>
        <comment>OutAppDialog2</comment>
        <translation>Reponer el suelo a capacidad de campo</translation>
    </message>
    <message>
        <source>Refill soil below / above field capacity</source>
        <comment>OutAppDialog3</comment>
        <translation>Reponer el suelo por debajo / por encima de capacidad de campo</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OutAppDialog4</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OutTimText1</comment>
        <translation>Regar a intervalos definidos por el usuario</translation>
    </message>
    <message>
        <source>Irrigate at 100 % depletion</source>
        <comment>OutTimText2</comment>
        <translation>Regar al 100 % de agotamiento</translation>
    </message>
    <message>
        <source>Irrigate at %s %s depletion</source>
        <comment>OutTimText3</comment>
        <translation>Regar al %s %s de agotamiento</translation>
    </message>
    <message>
        <source>Irrigate at fixed intervals per stage</source>
        <comment>OutTimText4</comment>
        <translation>Regar a intervalos fijos por etapa</translation>
    </message>
    <message>
        <source>Intervals in days: Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutTimText4b</comment>
        <translation>Intervalos en días: Inic %s, Des %s, Med %s, Fin %s</translation>
    </message>
    <message>
        <source>Irrigate at %s mm depletion</source>
        <comment>OutTimText5</comment>
        <translation>Regar a %s mm de agotamiento</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OutTimText6</comment>
        <translation>Regar con una reducción dada de ETc por etapa</translation>
    </message>
    <message>
        <source>Reduction per stage in %s : Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutTimText6b</comment>
        <translation>Reducción por etapa en %s : Inic %s, Des %s, Med %s, Fin %s</translation>
    </message>
    <message>
        <source>Irrigate at %s %s yield reduction</source>
        <comment>OutTimText7</comment>
        <translation>Regar al %s %s de reducción del rendimiento</translation>
    </message>
    <message>
        <source>No predefined irrigation </source>
        <comment>OutTimText8</comment>
        <translation>Sin riego predefinido </translation>
    </message>
    <message>
        <source>User defined application depths</source>
        <comment>OutAppText1</comment>
        <translation>Láminas de aplicación definidas por el usuario</translation>
    </message>
    <message>
        <source>Refill to %s %s of field capacity</source>
        <comment>OutAppText2</comment>
        <translation>Reponer hasta el %s %s de la capacidad de campo</translation>
    </message>
    <message>
        <source>Fixed application depth of %s mm</source>
        <comment>OutAppText4</comment>
        <translation>Lámina de aplicación fija de %s mm</translation>
    </message>
    <message>
        <source>Rice scheduling options</source>
        <comment>OutRiceSchedulingOptions</comment>
        <translation>Opciones de programación del arroz</translation>
    </message>
    <message>
        <source>Pre puddling</source>
        <comment>OutPrePuddling</comment>
        <translation>Pre-fangueo</translation>
    </message>
    <message>
        <source>Soaking depth on day 1</source>
        <comment>OutSoakingDepth</comment>
        <translation>Lámina de remojo el día 1</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>OutTiming</comment>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>OutApplication</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Puddling</source>
        <comment>OutPuddling</comment>
        <translation>Fangueo</translation>
    </message>
    <message>
        <source>Growth stages</source>
        <comment>OutGrowthStages</comment>
        <translation>Etapas de crecimiento</translation>
    </message>
    <message>
        <source>Field efficiency</source>
        <comment>OutFieldEfficiency</comment>
        <translation>Eficiencia en parcela</translation>
    </message>
    <message>
        <source>Table format</source>
        <comment>OutTableFormatPlain</comment>
        <translation>Formato de tabla</translation>
    </message>
    <message>
        <source>Totals</source>
        <comment>OutTotalsPlain</comment>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Yield reductions</source>
        <comment>OutYieldReductionsPlain</comment>
        <translation>Reducciones del rendimiento</translation>
    </message>
    <message>
        <source>Irrigate at %s %s desaturation</source>
        <comment>OutRiceDesat</comment>
        <translation>Regar al %s %s de desaturación</translation>
    </message>
    <message>
        <source>Irrigate at %s %s depletion of Field Capacity</source>
        <comment>OutRiceDeplFC</comment>
        <translation>Regar al %s %s de agotamiento de la capacidad de campo</translation>
    </message>
    <message>
        <source>Fixed irrigation depth of %s mm</source>
        <comment>OutRiceFixedDepth</comment>
        <translation>Lámina de riego fija de %s mm</translation>
    </message>
    <message>
        <source>Refill soil moisture content to %s %s saturation</source>
        <comment>OutRiceRefillSat</comment>
        <translation>Reponer el contenido de humedad del suelo hasta el %s %s de saturación</translation>
    </message>
    <message>
        <source>Irrigate at %s mm waterdepth</source>
        <comment>OutRiceWaterDepth</comment>
        <translation>Regar a %s mm de lámina de agua</translation>
    </message>
    <message>
        <source>Refill waterdepth to %s mm</source>
        <comment>OutRiceRefillWD</comment>
        <translation>Reponer la lámina de agua hasta %s mm</translation>
    </message>
    <message>
        <source>Irrigate at %s %s critical depletion</source>
        <comment>OutRiceCritDepl</comment>
        <translation>Regar al %s %s del agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate at fixed WD/desat/depl per stage</source>
        <comment>OutRiceFixedPerStage</comment>
        <translation>Regar a lám./desat./agot. fijo por etapa</translation>
    </message>
    <message>
        <source>Irrigate at fixed intervals per stage</source>
        <comment>OutRiceIntervals</comment>
        <translation>Regar a intervalos fijos por etapa</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OutRiceEtcRed</comment>
        <translation>Regar con una reducción dada de ETc por etapa</translation>
    </message>
    <message>
        <source>Irrigate at %s %s yield reduction</source>
        <comment>OutRiceYieldRed</comment>
        <translation>Regar al %s %s de reducción del rendimiento</translation>
    </message>
    <message>
        <source>Initial stage:          %s %s</source>
        <comment>OutRiceStageInit</comment>
        <translation>Etapa inicial:          %s %s</translation>
    </message>
    <message>
        <source>Development stage:      %s %s</source>
        <comment>OutRiceStageDev</comment>
        <translation>Etapa de desarrollo:    %s %s</translation>
    </message>
    <message>
        <source>Mid season:             %s %s</source>
        <comment>OutRiceStageMid</comment>
        <translation>Mediados de temporada:  %s %s</translation>
    </message>
    <message>
        <source>Late season:            %s %s</source>
        <comment>OutRiceStageLate</comment>
        <translation>Final de temporada:     %s %s</translation>
    </message>
    <message>
        <source>Intervals in days: Land Prep %s, Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutRiceIntervalsLine</comment>
        <translation>Intervalos en días: Prep. terreno %s, Inic %s, Des %s, Med %s, Fin %s</translation>
    </message>
    <message>
        <source>Reduction per stage in %s: Land Prep %s, Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutRiceEtcRedLine</comment>
        <translation>Reducción por etapa en %s: Prep. terreno %s, Inic %s, Des %s, Med %s, Fin %s</translation>
    </message>
    <message>
        <source>User defined application depths</source>
        <comment>OutRiceUserDepths</comment>
        <translation>Láminas de aplicación definidas por el usuario</translation>
    </message>
    <message>
        <source>Refill soil moisture content to %s %s of field capacity</source>
        <comment>OutRiceRefillFC</comment>
        <translation>Reponer el contenido de humedad del suelo hasta el %s %s de la capacidad de campo</translation>
    </message>
    <message>
        <source>Refill to fixed WD/desat/depl per stage</source>
        <comment>OutRiceRefillPerStage</comment>
        <translation>Reponer a lám./desat./agot. fijo por etapa</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>OutKindMmWD</comment>
        <translation>mm lám.</translation>
    </message>
    <message>
        <source>% desat.</source>
        <comment>OutKindDesat</comment>
        <translation>% desat.</translation>
    </message>
    <message>
        <source>% crit.depl.</source>
        <comment>OutKindCritDepl</comment>
        <translation>% agot.crít.</translation>
    </message>
    <message>
        <source>% sat.</source>
        <comment>OutKindSat</comment>
        <translation>% sat.</translation>
    </message>
    <message>
        <source>% of FC</source>
        <comment>OutKindOfFC</comment>
        <translation>% de CC</translation>
    </message>
    <message>
        <source>-</source>
        <comment>OutNoAppDash</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>Scheme Supply</source>
        <comment>OutSchemeTitle</comment>
        <translation>Suministro del sistema</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>OutCroppingPattern</comment>
        <translation>Patrón de cultivos</translation>
    </message>
    <message>
        <source>Precipitation deficit</source>
        <comment>OutPrecipitationDeficit</comment>
        <translation>Déficit de precipitación</translation>
    </message>
    <message>
        <source>Net scheme irr.req.</source>
        <comment>OutNetSchemeIrrReq</comment>
        <translation>Req. neto riego sistema</translation>
    </message>
    <message>
        <source>Irrigated area</source>
        <comment>OutIrrigatedArea</comment>
        <translation>Superficie regada</translation>
    </message>
    <message>
        <source>(% of total area)</source>
        <comment>OutPercentOfArea</comment>
        <translation>(% de la superficie total)</translation>
    </message>
    <message>
        <source>Irr.req. for actual area</source>
        <comment>OutIrrReqActualArea</comment>
        <translation>Req. riego sup. real</translation>
    </message>
    <message>
        <source>(l/s/ha)</source>
        <comment>OutLSH</comment>
        <translation>(l/s/ha)</translation>
    </message>
    <message>
        <source>Page </source>
        <comment>OutPage</comment>
        <translation>Página </translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>OutReportWriteError</comment>
        <translation>Error al escribir datos en el archivo %s<byte value="xd"/>Causas posibles: unidad o directorio de destino no válido, o archivo de solo lectura</translation>
    </message>
    <message>
        <source>usage: veskaro-cli eto|rain|cwr|schedule|scheme|library|batch|sweep ... [--format text|csv|json]; veskaro-cli --help shows every option</source>
        <comment>CliUsage</comment>
        <translation>uso: veskaro-cli eto|rain|cwr|schedule|scheme|library|batch|sweep ... [--format text|csv|json]; veskaro-cli --help muestra todas las opciones</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>CliUnknownCommand</comment>
        <translation>comando desconocido: %s</translation>
    </message>
    <message>
        <source>no command given</source>
        <comment>CliNoCommand</comment>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>CliUnknownOption</comment>
        <translation>opción desconocida: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>CliMissingValue</comment>
        <translation>la opción %s necesita un valor</translation>
    </message>
    <message>
        <source>option %s is given twice</source>
        <comment>CliRepeatedOption</comment>
        <translation>la opción %s se indica dos veces</translation>
    </message>
    <message>
        <source>option %s does not apply to the command %s</source>
        <comment>CliOptionNotForCommand</comment>
        <translation>la opción %s no se aplica al comando %s</translation>
    </message>
    <message>
        <source>--format must be text, csv or json, not %s</source>
        <comment>CliBadFormat</comment>
        <translation>--format debe ser text, csv o json, no %s</translation>
    </message>
    <message>
        <source>--table must be irrigation or daily, not %s</source>
        <comment>CliBadTable</comment>
        <translation>--table debe ser irrigation o daily, no %s</translation>
    </message>
    <message>
        <source>--planting %s is not a valid day/month (dd/mm)</source>
        <comment>CliBadPlanting</comment>
        <translation>--planting %s no es un día/mes válido (dd/mm)</translation>
    </message>
    <message>
        <source>--session cannot be combined with --climate, --rain, --crop, --soil, --pattern or --planting</source>
        <comment>CliSessionConflict</comment>
        <translation>--session no se puede combinar con --climate, --rain, --crop, --soil, --pattern ni --planting</translation>
    </message>
    <message>
        <source>the command %s needs %s (or --session)</source>
        <comment>CliMissingOption</comment>
        <translation>el comando %s necesita %s (o --session)</translation>
    </message>
    <message>
        <source>the command %s needs one file</source>
        <comment>CliNeedsFile</comment>
        <translation>el comando %s necesita un archivo</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>CliExtraArgument</comment>
        <translation>argumento inesperado: %s</translation>
    </message>
    <message>
        <source>line %s: &quot;%s&quot;</source>
        <comment>CliFileLine</comment>
        <translation>línea %s: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>line %s: &quot;%s&quot;, %s</source>
        <comment>CliFileLineReason</comment>
        <translation>línea %s: &quot;%s&quot;, %s</translation>
    </message>
    <message>
        <source>veskaro-cli 8.0</source>
        <comment>CliVersion</comment>
        <translation>veskaro-cli 8.0</translation>
    </message>
    <message>
        <source>VESKARO 8.0</source>
        <comment>GuiAppTitle</comment>
        <translation>VESKARO 8.0</translation>
    </message>
    <message>
        <source>VESKARO 8.0</source>
        <comment>GuiDesignCaption</comment>
        <translation>VESKARO 8.0</translation>
    </message>
    <message>
        <source>VESKARO - Session: </source>
        <comment>GuiSessionTitle</comment>
        <translation>VESKARO - Sesión: </translation>
    </message>
    <message>
        <source>Error</source>
        <comment>GuiError</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>This will save the current settings for options and file locations</source>
        <comment>GuiSaveDefaultConfirm</comment>
        <translation>Se guardará la configuración actual de opciones y ubicaciones de archivos</translation>
    </message>
    <message>
        <source>This will load default settings for options and file locations</source>
        <comment>GuiLoadDefaultConfirm</comment>
        <translation>Se cargará la configuración predeterminada de opciones y ubicaciones de archivos</translation>
    </message>
    <message>
        <source>No help file available for current language</source>
        <comment>GuiNoHelpFile</comment>
        <translation>No hay archivo de ayuda disponible para el idioma actual</translation>
    </message>
    <message>
        <source> New   </source>
        <comment>GuiToolNew</comment>
        <translation> Nuevo   </translation>
    </message>
    <message>
        <source> Open </source>
        <comment>GuiToolOpen</comment>
        <translation> Abrir </translation>
    </message>
    <message>
        <source>  Save  </source>
        <comment>GuiToolSave</comment>
        <translation>  Guardar  </translation>
    </message>
    <message>
        <source>  Close  </source>
        <comment>GuiToolClose</comment>
        <translation>  Cerrar  </translation>
    </message>
    <message>
        <source>  Print  </source>
        <comment>GuiToolPrint</comment>
        <translation>  Imprimir  </translation>
    </message>
    <message>
        <source> Chart </source>
        <comment>GuiToolChart</comment>
        <translation> Gráfico </translation>
    </message>
    <message>
        <source>Options</source>
        <comment>GuiToolOptions</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Estimate   F6</source>
        <comment>GuiToolEstimate</comment>
        <translation>Estimar   F6</translation>
    </message>
    <message>
        <source>Climate/ETo</source>
        <comment>GuiModClimate</comment>
        <translation>Clima/ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>GuiModRain</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>GuiModCrop</comment>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>GuiModSoil</comment>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>CWR</source>
        <comment>GuiModCwr</comment>
        <translation>CWR</translation>
    </message>
    <message>
        <source>Schedule</source>
        <comment>GuiModSchedule</comment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Crop Pattern</source>
        <comment>GuiModCropPat</comment>
        <translation>Patrón cult.</translation>
    </message>
    <message>
        <source>Scheme</source>
        <comment>GuiModScheme</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>ETo file</source>
        <comment>GuiStatEto</comment>
        <translation>Archivo ETo</translation>
    </message>
    <message>
        <source>Rain file</source>
        <comment>GuiStatRain</comment>
        <translation>Archivo lluvia</translation>
    </message>
    <message>
        <source>Crop file</source>
        <comment>GuiStatCrop</comment>
        <translation>Archivo cultivo</translation>
    </message>
    <message>
        <source>Soil file</source>
        <comment>GuiStatSoil</comment>
        <translation>Archivo suelo</translation>
    </message>
    <message>
        <source>Planting date</source>
        <comment>GuiStatPlanting</comment>
        <translation>Fecha de siembra</translation>
    </message>
    <message>
        <source>Crop pat file</source>
        <comment>GuiStatCropPat</comment>
        <translation>Archivo patrón cult.</translation>
    </message>
    <message>
        <source>Schedule file</source>
        <comment>GuiStatSchedule</comment>
        <translation>Archivo calendario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>GuiMenuFile</comment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>GuiMenuEdit</comment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Calculations</source>
        <comment>GuiMenuCalculations</comment>
        <translation>&amp;Cálculos</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <comment>GuiMenuCharts</comment>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>GuiMenuSettings</comment>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>GuiMenuWindow</comment>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>GuiMenuLanguage</comment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>GuiMenuHelp</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>New Session</source>
        <comment>GuiNewSession</comment>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Open Session</source>
        <comment>GuiOpenSession</comment>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>Save Session</source>
        <comment>GuiSaveSession</comment>
        <translation>Guardar sesión</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <comment>GuiSaveSessionAs</comment>
        <translation>Guardar sesión como...</translation>
    </message>
    <message>
        <source>Close Session</source>
        <comment>GuiCloseSession</comment>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>New</source>
        <comment>GuiNew</comment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Climate / ETo</source>
        <comment>GuiNewClimate</comment>
        <translation>Clima / ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>GuiNewRain</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>GuiNewCrop</comment>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>GuiNewSoil</comment>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Cropping Pattern</source>
        <comment>GuiNewCropPattern</comment>
        <translation>Patrón de cultivos</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>GuiOpen</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>GuiSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <comment>GuiSaveAs</comment>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>GuiSaveAll</comment>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Print </source>
        <comment>GuiPrint</comment>
        <translation>Imprimir </translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <comment>GuiPrinterSetup</comment>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>GuiExit</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith</source>
        <comment>GuiKindMonthPM</comment>
        <translation>ETo Penman Monteith mensual</translation>
    </message>
    <message>
        <source>Decade ETo Penman Monteith</source>
        <comment>GuiKindDecPM</comment>
        <translation>ETo Penman Monteith decadal</translation>
    </message>
    <message>
        <source>Daily ETo Penman Monteith</source>
        <comment>GuiKindDayPM</comment>
        <translation>ETo Penman Monteith diaria</translation>
    </message>
    <message>
        <source>Monthly measured ETo</source>
        <comment>GuiKindMonthMeas</comment>
        <translation>ETo medida mensual</translation>
    </message>
    <message>
        <source>Decade measured ETo</source>
        <comment>GuiKindDecMeas</comment>
        <translation>ETo medida decadal</translation>
    </message>
    <message>
        <source>Daily measured ETo</source>
        <comment>GuiKindDayMeas</comment>
        <translation>ETo medida diaria</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>GuiRainMonthly</comment>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Decade</source>
        <comment>GuiRainDecade</comment>
        <translation>Decadal</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>GuiRainDaily</comment>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Monthly Rain</source>
        <comment>GuiNewMonthlyRain</comment>
        <translation>Lluvia mensual</translation>
    </message>
    <message>
        <source>Decade Rain</source>
        <comment>GuiNewDecadeRain</comment>
        <translation>Lluvia decadal</translation>
    </message>
    <message>
        <source>Daily Rain</source>
        <comment>GuiNewDailyRain</comment>
        <translation>Lluvia diaria</translation>
    </message>
    <message>
        <source>Dry crop</source>
        <comment>GuiDryCrop</comment>
        <translation>Cultivo (no arroz)</translation>
    </message>
    <message>
        <source>Rice</source>
        <comment>GuiRice</comment>
        <translation>Arroz</translation>
    </message>
    <message>
        <source>Soil data for non-rice crops</source>
        <comment>GuiSoilNonRice</comment>
        <translation>Datos de suelo para cultivos distintos del arroz</translation>
    </message>
    <message>
        <source>Soil data  for rice</source>
        <comment>GuiSoilRice</comment>
        <translation>Datos de suelo para arroz</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>GuiUndo</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>GuiCut</comment>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>GuiCopy</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>GuiPaste</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <comment>GuiCopyTable</comment>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Data only</source>
        <comment>GuiDataOnly</comment>
        <translation>Solo datos</translation>
    </message>
    <message>
        <source>Data and Headers</source>
        <comment>GuiDataAndHeaders</comment>
        <translation>Datos y encabezados</translation>
    </message>
    <message>
        <source>Paste Table</source>
        <comment>GuiPasteTable</comment>
        <translation>Pegar tabla</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <comment>GuiCopyChart</comment>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>As Bitmap</source>
        <comment>GuiAsBitmap</comment>
        <translation>Como mapa de bits</translation>
    </message>
    <message>
        <source>As Enhanced Meta File</source>
        <comment>GuiAsMetafile</comment>
        <translation>Como metarchivo mejorado</translation>
    </message>
    <message>
        <source>Crop Water Requirements</source>
        <comment>GuiCalcCwr</comment>
        <translation>Requerimientos de agua del cultivo</translation>
    </message>
    <message>
        <source>Irrigation Scheduling</source>
        <comment>GuiCalcSchedule</comment>
        <translation>Programación del riego</translation>
    </message>
    <message>
        <source>Scheme Supply</source>
        <comment>GuiCalcScheme</comment>
        <translation>Suministro del sistema</translation>
    </message>
    <message>
        <source>Climate / ETo / Rain</source>
        <comment>GuiChartClimate</comment>
        <translation>Clima / ETo / Lluvia</translation>
    </message>
    <message>
        <source>Crop Water Requirements</source>
        <comment>GuiChartCwr</comment>
        <translation>Requerimientos de agua del cultivo</translation>
    </message>
    <message>
        <source>Irrigation Schedule</source>
        <comment>GuiChartSchedule</comment>
        <translation>Calendario de riego</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>GuiOptions</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>File Locations</source>
        <comment>GuiFileLocations</comment>
        <translation>Ubicación de archivos</translation>
    </message>
    <message>
        <source>Save as default</source>
        <comment>GuiSaveDefault</comment>
        <translation>Guardar como predeterminado</translation>
    </message>
    <message>
        <source>Load default</source>
        <comment>GuiLoadDefault</comment>
        <translation>Cargar predeterminado</translation>
    </message>
    <message>
        <source>Cascade</source>
        <comment>GuiCascade</comment>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Tile Horizontal</source>
        <comment>GuiTileHorizontal</comment>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <source>Tile Vertical</source>
        <comment>GuiTileVertical</comment>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <source>Centre Window</source>
        <comment>GuiCentreWindow</comment>
        <translation>Centrar ventana</translation>
    </message>
    <message>
        <source>Centre All Windows</source>
        <comment>GuiCentreAll</comment>
        <translation>Centrar todas las ventanas</translation>
    </message>
    <message>
        <source>Close All</source>
        <comment>GuiCloseAll</comment>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Help topics</source>
        <comment>GuiHelpTopics</comment>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>About VESKARO</source>
        <comment>GuiAbout</comment>
        <translation>Acerca de VESKARO</translation>
    </message>
    <message>
        <source>VESKARO opening screen</source>
        <comment>GuiOpeningScreen</comment>
        <translation>Pantalla de inicio de VESKARO</translation>
    </message>
    <message>
        <source>Welcome to VESKARO</source>
        <comment>GuiWelcomeCaption</comment>
        <translation>Bienvenido a VESKARO</translation>
    </message>
    <message>
        <source>Do not show this screen when starting VESKARO</source>
        <comment>GuiWelcomeNoShow</comment>
        <translation>No mostrar esta pantalla al iniciar VESKARO</translation>
    </message>
    <message>
        <source>VESKARO plans irrigation from the climate of one station.<byte value="xd"/><byte value="xd"/>It computes the reference evapotranspiration (ETo) by Penman-Monteith from monthly, decade or daily climate data, the effective rainfall, the crop water requirements per decade, daily irrigation schedules for dry crops and paddy rice, and the net water supply of a scheme with up to 20 crops.<byte value="xd"/><byte value="xd"/>To start: open a climate/ETo file with File &gt; Open, or press the Climate/ETo button on the left and type the station data and the climate values into the table. Then add rain, crop and soil data the same way, and choose a calculation from the Calculations menu.</source>
        <comment>GuiWelcomeText</comment>
        <translation>VESKARO planifica el riego a partir del clima de una estación.<byte value="xd"/><byte value="xd"/>Calcula la evapotranspiración de referencia (ETo) por Penman-Monteith a partir de datos climáticos mensuales, decadales o diarios, la precipitación efectiva, los requerimientos de agua de los cultivos por década, calendarios diarios de riego para cultivos distintos del arroz y para arroz inundado, y el suministro neto de agua de un sistema de riego con hasta 20 cultivos.<byte value="xd"/><byte value="xd"/>Para empezar: abra un archivo de clima/ETo con Archivo &gt; Abrir, o pulse el botón Clima/ETo de la izquierda y escriba los datos de la estación y los valores climáticos en la tabla. Después añada del mismo modo los datos de lluvia, cultivo y suelo, y elija un cálculo en el menú Cálculos.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>GuiOk</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <comment>GuiLegalNotice</comment>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <comment>GuiDisclaimer</comment>
        <translation>Exención de responsabilidad</translation>
    </message>
    <message>
        <source>VESKARO</source>
        <comment>GuiProgramName</comment>
        <translation>VESKARO</translation>
    </message>
    <message>
        <source>version 8.0 </source>
        <comment>GuiVersion</comment>
        <translation>versión 8.0 </translation>
    </message>
    <message>
        <source>VESKARO is a program for irrigation planning: reference evapotranspiration, effective rainfall, crop water requirements, irrigation schedules and scheme supply.</source>
        <comment>GuiAboutText</comment>
        <translation>VESKARO es un programa de planificación del riego: evapotranspiración de referencia, precipitación efectiva, requerimientos de agua de los cultivos, calendarios de riego y suministro del sistema de riego.</translation>
    </message>
    <message>
        <source>VESKARO may be copied and used freely for irrigation planning, teaching and research. It may not be sold.</source>
        <comment>GuiLegalText</comment>
        <translation>VESKARO puede copiarse y utilizarse libremente para la planificación del riego, la enseñanza y la investigación. No puede venderse.</translation>
    </message>
    <message>
        <source>The results of VESKARO are estimates that depend on the data entered. The authors accept no responsibility for decisions taken on the basis of its results.</source>
        <comment>GuiDisclaimerText</comment>
        <translation>Los resultados de VESKARO son estimaciones que dependen de los datos introducidos. Los autores no aceptan ninguna responsabilidad por las decisiones tomadas sobre la base de sus resultados.</translation>
    </message>
    <message>
        <source>Save %s data</source>
        <comment>GuiSaveTitle</comment>
        <translation>Guardar datos: %s</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith (*.pem,*.pen)|*.PEM;*.PEN|Decade ETo Penman Monteith (.pec)|*.PEC|Daily ETo Penman Monteith (*.ped)|*.PED|Monthly measured ETo (*.pmm)|*.PMM|Decade measured ETo (*.pmc)|*.PMC|Daily measured ETo (*.pmd)|*.PMD|All ETo files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</source>
        <comment>GuiClimateOpenFilter</comment>
        <translation>ETo Penman Monteith mensual (*.pem,*.pen)|*.PEM;*.PEN|ETo Penman Monteith decadal (.pec)|*.PEC|ETo Penman Monteith diaria (*.ped)|*.PED|ETo medida mensual (*.pmm)|*.PMM|ETo medida decadal (*.pmc)|*.PMC|ETo medida diaria (*.pmd)|*.PMD|Todos los archivos de ETo|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith (*.pem)|*.PEM</source>
        <comment>GuiSaveFilterMonthPM</comment>
        <translation>ETo Penman Monteith mensual (*.pem)|*.PEM</translation>
    </message>
    <message>
        <source>Decade ETo Penman Monteith (*.pec)|*.PEC</source>
        <comment>GuiSaveFilterDecPM</comment>
        <translation>ETo Penman Monteith decadal (*.pec)|*.PEC</translation>
    </message>
    <message>
        <source>Daily ETo Penman Monteith (*.ped)|*.PED</source>
        <comment>GuiSaveFilterDayPM</comment>
        <translation>ETo Penman Monteith diaria (*.ped)|*.PED</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>SoilCaption</comment>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Soil name</source>
        <comment>SoilName</comment>
        <translation>Nombre del suelo</translation>
    </message>
    <message>
        <source> General soil data </source>
        <comment>SoilGeneralBox</comment>
        <translation> Datos generales del suelo </translation>
    </message>
    <message>
        <source> Additional soil data for rice calculations </source>
        <comment>SoilRiceBox</comment>
        <translation> Datos adicionales del suelo para cálculos de arroz </translation>
    </message>
    <message>
        <source>Total available soil moisture (FC - WP)</source>
        <comment>SoilTotalAvail</comment>
        <translation>Humedad disponible total del suelo (CC - PMP)</translation>
    </message>
    <message>
        <source>Maximum rain infiltration rate</source>
        <comment>SoilMaxInfiltration</comment>
        <translation>Tasa máxima de infiltración de la lluvia</translation>
    </message>
    <message>
        <source>Maximum rooting depth</source>
        <comment>SoilMaxRootDepth</comment>
        <translation>Profundidad radicular máxima</translation>
    </message>
    <message>
        <source>Initial soil moisture depletion (as % TAM)</source>
        <comment>SoilInitialDepletion</comment>
        <translation>Agotamiento inicial de la humedad del suelo (en % de ADT)</translation>
    </message>
    <message>
        <source>Initial available soil moisture</source>
        <comment>SoilInitialMoisture</comment>
        <translation>Humedad inicial disponible del suelo</translation>
    </message>
    <message>
        <source>Drainable porosity (SAT - FC)</source>
        <comment>SoilPorosity</comment>
        <translation>Porosidad drenable (SAT - CC)</translation>
    </message>
    <message>
        <source>Critical depletion for puddle cracking</source>
        <comment>SoilCrackDepletion</comment>
        <translation>Agotamiento crítico para el agrietamiento de la capa fangueada</translation>
    </message>
    <message>
        <source>Water availability at planting</source>
        <comment>SoilWaterAtPlanting</comment>
        <translation>Disponibilidad de agua en la siembra</translation>
    </message>
    <message>
        <source>Maximum waterdepth</source>
        <comment>SoilMaxWaterDepth</comment>
        <translation>Lámina de agua máxima</translation>
    </message>
    <message>
        <source>Maximum Percolation rate after puddling</source>
        <comment>SoilPuddlePerc</comment>
        <translation>Tasa máxima de percolación tras el fangueo</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>SoilWaterTypeMm</comment>
        <translation>mm lám.</translation>
    </message>
    <message>
        <source>% desat.</source>
        <comment>SoilWaterTypeDesat</comment>
        <translation>% desat.</translation>
    </message>
    <message>
        <source>% depl.</source>
        <comment>SoilWaterTypeDepl</comment>
        <translation>% agot.</translation>
    </message>
    <message>
        <source>Error in soildata: initial waterlevel must be &lt;= maximum waterdepth<byte value="xd"/>Value was adjusted by programme</source>
        <comment>SoilWaterLevelError</comment>
        <translation>Error en los datos de suelo: el nivel inicial de agua debe ser &lt;= lámina de agua máxima<byte value="xd"/>El programa ajustó el valor</translation>
    </message>
    <message>
        <source>Soil files (*.soi)|*.SOI</source>
        <comment>SoilOpenFilter</comment>
        <translation>Archivos de suelo (*.soi)|*.SOI</translation>
    </message>
    <message>
        <source>mm/meter</source>
        <comment>UnitMmPerMeter</comment>
        <translation>mm/metro</translation>
    </message>
    <message>
        <source>centimeters</source>
        <comment>UnitCentimeters</comment>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>Monthly rain (*.crm)| *.CRM</source>
        <comment>GuiSaveFilterMonthRain</comment>
        <translation>Lluvia mensual (*.crm)| *.CRM</translation>
    </message>
    <message>
        <source>Decade rain (*.crc)|*.CRC</source>
        <comment>GuiSaveFilterDecRain</comment>
        <translation>Lluvia decadal (*.crc)|*.CRC</translation>
    </message>
    <message>
        <source>Day rain (*.crd)|*.CRD</source>
        <comment>GuiSaveFilterDayRain</comment>
        <translation>Lluvia diaria (*.crd)|*.CRD</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>GuiRainSaveName</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Monthly measured ETo (*.pmm)|*.PMM</source>
        <comment>GuiSaveFilterMonthMeas</comment>
        <translation>ETo medida mensual (*.pmm)|*.PMM</translation>
    </message>
    <message>
        <source>Decade measured ETo (*.pmc)|*.PMC</source>
        <comment>GuiSaveFilterDecMeas</comment>
        <translation>ETo medida decadal (*.pmc)|*.PMC</translation>
    </message>
    <message>
        <source>Daily measured ETo (*.pmd)|*.PMD</source>
        <comment>GuiSaveFilterDayMeas</comment>
        <translation>ETo medida diaria (*.pmd)|*.PMD</translation>
    </message>
    <message>
        <source>No valid data in clipboard</source>
        <comment>GuiNoValidClipboard</comment>
        <translation>No hay datos válidos en el portapapeles</translation>
    </message>
    <message>
        <source>Accept pasted data ?</source>
        <comment>GuiAcceptPaste</comment>
        <translation>¿Aceptar los datos pegados?</translation>
    </message>
    <message>
        <source>Copy table</source>
        <comment>GuiPopupCopyTable</comment>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Paste table</source>
        <comment>GuiPopupPasteTable</comment>
        <translation>Pegar tabla</translation>
    </message>
    <message>
        <source>All VESKARO files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD;*.CRM;*.CLI;*.CRC;*.CRD;*.CRO;*.SOI;*.PAT;*.SES|Climate/ETo files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD|Rain files|*.CRM;*.CLI;*.CRC;*.CRD|Crop files|*.CRO|Soil files|*.SOI|Cropping pattern files|*.PAT|Session files|*.SES</source>
        <comment>GuiOpenAnyFilter</comment>
        <translation>Todos los archivos de VESKARO|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD;*.CRM;*.CLI;*.CRC;*.CRD;*.CRO;*.SOI;*.PAT;*.SES|Archivos de clima/ETo|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD|Archivos de lluvia|*.CRM;*.CLI;*.CRC;*.CRD|Archivos de cultivo|*.CRO|Archivos de suelo|*.SOI|Archivos de patrón de cultivos|*.PAT|Archivos de sesión|*.SES</translation>
    </message>
    <message>
        <source>Usage: veskaro [--no-splash] [FILE]
       veskaro --report SESSION [--pdf FILE] [--text FILE]

VESKARO plans irrigation: reference evapotranspiration (Penman-Monteith), effective rain,
crop water requirements, irrigation schedules and scheme supply.

FILE is a data file (.PEM .PEC .PED .PMM .PMC .PMD .PEN, .CRM .CRC .CRD .CLI, .CRO, .SOI, .PAT)
or a session file (.SES) to open at start; the arguments are joined with blanks, so a
path with blanks needs no quotes.

Options:
  --no-splash   start without the opening picture
  --report SESSION  write the report of every section of the session that has data,
                without a window or display: --pdf FILE as PDF, --text FILE as text
  --help        show this text and exit
  --version     show the version and exit

veskaro-cli runs the same calculations from scripts (veskaro-cli --help).
</source>
        <comment>GuiUsage</comment>
        <translation>Uso: veskaro [--no-splash] [ARCHIVO]
     veskaro --report SESIÓN [--pdf ARCHIVO] [--text ARCHIVO]

VESKARO planifica el riego: evapotranspiración de referencia (Penman-Monteith), precipitación
efectiva, requerimientos de agua de los cultivos, calendarios de riego y suministro del sistema.

ARCHIVO es un archivo de datos (.PEM .PEC .PED .PMM .PMC .PMD .PEN, .CRM .CRC .CRD .CLI, .CRO, .SOI, .PAT)
o un archivo de sesión (.SES) que se abre al inicio; los argumentos se unen con espacios, por lo que
una ruta con espacios no necesita comillas.

Opciones:
  --no-splash   iniciar sin la imagen de presentación
  --report SESIÓN  escribir el informe de cada sección de la sesión que tenga datos,
                sin ventana ni pantalla: --pdf ARCHIVO como PDF, --text ARCHIVO como texto
  --help        mostrar este texto y salir
  --version     mostrar la versión y salir

veskaro-cli realiza los mismos cálculos desde scripts (veskaro-cli --help).
</translation>
    </message>
    <message>
        <source>VESKARO 8.0
</source>
        <comment>GuiVersionLine</comment>
        <translation>VESKARO 8.0
</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)|*.png|Bitmaps (*.bmp)|*.bmp|SVG pictures (*.svg)|*.svg</source>
        <comment>GuiPictureFilter</comment>
        <translation>Imágenes PNG (*.png)|*.png|Mapas de bits (*.bmp)|*.bmp|Imágenes SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Crop Name</source>
        <comment>CropName</comment>
        <translation>Nombre del cultivo</translation>
    </message>
    <message>
        <source>Planting date</source>
        <comment>CropPlantingDate</comment>
        <translation>Fecha de siembra</translation>
    </message>
    <message>
        <source>Sowing date</source>
        <comment>CropSowingDate</comment>
        <translation>Fecha de siembra</translation>
    </message>
    <message>
        <source>Transplanting date</source>
        <comment>CropTransplantingDate</comment>
        <translation>Fecha de trasplante</translation>
    </message>
    <message>
        <source>Direct sowing</source>
        <comment>CropDirectSowing</comment>
        <translation>Siembra directa</translation>
    </message>
    <message>
        <source>Harvest</source>
        <comment>CropHarvest</comment>
        <translation>Cosecha</translation>
    </message>
    <message>
        <source>Kc</source>
        <comment>CropKc</comment>
        <translation>Kc</translation>
    </message>
    <message>
        <source>Values</source>
        <comment>CropValues</comment>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Kc dry</source>
        <comment>CropKcDry</comment>
        <translation>Kc seco</translation>
    </message>
    <message>
        <source>Kc wet</source>
        <comment>CropKcWet</comment>
        <translation>Kc húmedo</translation>
    </message>
    <message>
        <source>Stage</source>
        <comment>CropStage</comment>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>(days)</source>
        <comment>CropDays</comment>
        <translation>(días)</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>CropLength</comment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>initial</source>
        <comment>CropInitial</comment>
        <translation>inicial</translation>
    </message>
    <message>
        <source>development</source>
        <comment>CropDevelopment</comment>
        <translation>desarrollo</translation>
    </message>
    <message>
        <source>mid-season</source>
        <comment>CropMidSeason</comment>
        <translation>mediados</translation>
    </message>
    <message>
        <source>late season</source>
        <comment>CropLateSeason</comment>
        <translation>final</translation>
    </message>
    <message>
        <source>total</source>
        <comment>CropTotal</comment>
        <translation>total</translation>
    </message>
    <message>
        <source>nursery</source>
        <comment>CropNursery</comment>
        <translation>semillero</translation>
    </message>
    <message>
        <source>landprep</source>
        <comment>CropLandPrep</comment>
        <translation>prep. terreno</translation>
    </message>
    <message>
        <source>puddling</source>
        <comment>CropPuddling</comment>
        <translation>fangueo</translation>
    </message>
    <message>
        <source>growth stage</source>
        <comment>CropGrowthStage</comment>
        <translation>etapa de crecimiento</translation>
    </message>
    <message>
        <source>Rooting depth</source>
        <comment>CropRootingDepth</comment>
        <translation>Profundidad radicular</translation>
    </message>
    <message>
        <source>(m)</source>
        <comment>CropMetres</comment>
        <translation>(m)</translation>
    </message>
    <message>
        <source>Puddling depth</source>
        <comment>CropPuddlingDepth</comment>
        <translation>Profundidad de fangueo</translation>
    </message>
    <message>
        <source>Nursery area (%)</source>
        <comment>CropNurseryArea</comment>
        <translation>Superficie semillero (%)</translation>
    </message>
    <message>
        <source>Critical depletion</source>
        <comment>CropCritDepletion</comment>
        <translation>Agotamiento crítico</translation>
    </message>
    <message>
        <source>(fraction)</source>
        <comment>CropFraction</comment>
        <translation>(fracción)</translation>
    </message>
    <message>
        <source>Yield response f.</source>
        <comment>CropYieldResponse</comment>
        <translation>F. respuesta rend.</translation>
    </message>
    <message>
        <source>Cropheight (m) </source>
        <comment>CropHeightDry</comment>
        <translation>Altura del cultivo (m) </translation>
    </message>
    <message>
        <source>Cropheight (m)</source>
        <comment>CropHeightRice</comment>
        <translation>Altura del cultivo (m)</translation>
    </message>
    <message>
        <source>(optional)</source>
        <comment>CropOptional</comment>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <comment>CropArrow</comment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Nursery period must be longer than land preparation stage</source>
        <comment>CropNurseryTooShort</comment>
        <translation>El período de semillero debe ser más largo que la etapa de preparación del terreno</translation>
    </message>
    <message>
        <source>Land preparation stage must be shorter than nursery period</source>
        <comment>CropLandPrepTooLong</comment>
        <translation>La etapa de preparación del terreno debe ser más corta que el período de semillero</translation>
    </message>
    <message>
        <source>Puddling stage must be less than total land prepation stage</source>
        <comment>CropPuddlingTooLong</comment>
        <translation>La etapa de fangueo debe ser más corta que la etapa total de preparación del terreno</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>GuiChartMonth</comment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>ET crop</source>
        <comment>GuiChartEtCrop</comment>
        <translation>ET cultivo</translation>
    </message>
    <message>
        <source>Irrigation requirements</source>
        <comment>GuiChartIrrReq</comment>
        <translation>Requerimientos de riego</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>GuiChartBar</comment>
        <translation>Barras</translation>
    </message>
    <message>
        <source>3D</source>
        <comment>GuiChart3D</comment>
        <translation>3D</translation>
    </message>
    <message>
        <source>Error writing picture to file %s</source>
        <comment>GuiPictureWriteError</comment>
        <translation>Error al escribir la imagen en el archivo %s</translation>
    </message>
    <message>
        <source>Schedule</source>
        <comment>GuiScheduleName</comment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>PatCaption</comment>
        <translation>Patrón de cultivos</translation>
    </message>
    <message>
        <source>Cropping pattern name</source>
        <comment>PatNameLabel</comment>
        <translation>Nombre del patrón de cultivos</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>PatNo</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Crop file</source>
        <comment>PatCropFile</comment>
        <translation>Archivo de cultivo</translation>
    </message>
    <message>
        <source>Crop name</source>
        <comment>PatCropName</comment>
        <translation>Nombre del cultivo</translation>
    </message>
    <message>
        <source>Planting</source>
        <comment>PatPlanting</comment>
        <translation>Siembra</translation>
    </message>
    <message>
        <source>Harvest</source>
        <comment>PatHarvest</comment>
        <translation>Cosecha</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>PatArea</comment>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>date</source>
        <comment>PatDate</comment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>...</source>
        <comment>PatBrowse</comment>
        <translation>...</translation>
    </message>
    <message>
        <source>Climate / ETo / Rain chart</source>
        <comment>GuiClimateChartCaption</comment>
        <translation>Gráfico de clima / ETo / lluvia</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <comment>GuiChartSunshine</comment>
        <translation>Insolación</translation>
    </message>
    <message>
        <source>Radiation</source>
        <comment>GuiChartRadiation</comment>
        <translation>Radiación</translation>
    </message>
    <message>
        <source>Eff. rain</source>
        <comment>GuiChartEffRain</comment>
        <translation>Prec. ef.</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>GuiChartValues</comment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>User defined timing/application</source>
        <comment>UserDefCaption</comment>
        <translation>Momento/aplicación definidos por el usuario</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>UserDefApplication</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>no.</source>
        <comment>UserDefNo</comment>
        <translation>n.º</translation>
    </message>
    <message>
        <source>Days after</source>
        <comment>UserDefDaysAfter</comment>
        <translation>Días después</translation>
    </message>
    <message>
        <source>planting</source>
        <comment>UserDefPlanting</comment>
        <translation>de la siembra</translation>
    </message>
    <message>
        <source>depth</source>
        <comment>UserDefDepth</comment>
        <translation>lámina</translation>
    </message>
    <message>
        <source>Load current schedule</source>
        <comment>UserDefLoad</comment>
        <translation>Cargar calendario actual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>UserDefCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set user defined timing intervals</source>
        <comment>UserDefTimingItem</comment>
        <translation>Definir intervalos de riego por el usuario</translation>
    </message>
    <message>
        <source>Set user defined application depth</source>
        <comment>UserDefDepthItem</comment>
        <translation>Definir lámina de aplicación por el usuario</translation>
    </message>
    <message>
        <source>Irrigation scheduling graph</source>
        <comment>SchChartCaption</comment>
        <translation>Gráfico de programación del riego</translation>
    </message>
    <message>
        <source>Rice irrigation scheduling graph</source>
        <comment>SchChartRiceCaption</comment>
        <translation>Gráfico de programación del riego del arroz</translation>
    </message>
    <message>
        <source>Soil water retention in mm</source>
        <comment>SchChartLeftAxis</comment>
        <translation>Retención de agua del suelo en mm</translation>
    </message>
    <message>
        <source>Days after planting</source>
        <comment>SchChartBottomAxis</comment>
        <translation>Días después de la siembra</translation>
    </message>
    <message>
        <source>Depletion</source>
        <comment>SchChartDepletion</comment>
        <translation>Agotamiento</translation>
    </message>
    <message>
        <source>RAM</source>
        <comment>SchChartRam</comment>
        <translation>AFA</translation>
    </message>
    <message>
        <source>TAM</source>
        <comment>SchChartTam</comment>
        <translation>ADT</translation>
    </message>
    <message>
        <source>Field Capacity</source>
        <comment>SchChartFieldCapacity</comment>
        <translation>Capacidad de campo</translation>
    </message>
    <message>
        <source>Depletion level</source>
        <comment>SchChartDepletionLevel</comment>
        <translation>Nivel de agotamiento</translation>
    </message>
    <message>
        <source>Readily Available Moisture (RAM)</source>
        <comment>SchChartRamBox</comment>
        <translation>Agua fácilmente aprovechable (AFA)</translation>
    </message>
    <message>
        <source>Total available moisture (TAM)</source>
        <comment>SchChartTamBox</comment>
        <translation>Agua disponible total (ADT)</translation>
    </message>
    <message>
        <source>as Bar</source>
        <comment>SchChartAsBar</comment>
        <translation>como barra</translation>
    </message>
    <message>
        <source>as Bars</source>
        <comment>SchChartAsBars</comment>
        <translation>como barras</translation>
    </message>
    <message>
        <source>Depletion SAT</source>
        <comment>SchChartDeplSat</comment>
        <translation>Agotamiento SAT</translation>
    </message>
    <message>
        <source>Depletion SM</source>
        <comment>SchChartDeplSm</comment>
        <translation>Agotamiento HS</translation>
    </message>
    <message>
        <source>SAT rootzone</source>
        <comment>SchChartSatRoot</comment>
        <translation>SAT zona radicular</translation>
    </message>
    <message>
        <source>TAM rootzone</source>
        <comment>SchChartTamRoot</comment>
        <translation>ADT zona radicular</translation>
    </message>
    <message>
        <source>RAM rootzone</source>
        <comment>SchChartRamRoot</comment>
        <translation>AFA zona radicular</translation>
    </message>
    <message>
        <source>SAT puddle</source>
        <comment>SchChartSatPuddle</comment>
        <translation>SAT capa fangueada</translation>
    </message>
    <message>
        <source>TAM puddle</source>
        <comment>SchChartTamPuddle</comment>
        <translation>ADT capa fangueada</translation>
    </message>
    <message>
        <source>0 % depletion</source>
        <comment>SchChartZeroDepletion</comment>
        <translation>0 % agotamiento</translation>
    </message>
    <message>
        <source>Depletion Saturated water</source>
        <comment>SchChartDeplSatBox</comment>
        <translation>Agotamiento del agua de saturación</translation>
    </message>
    <message>
        <source>Depletion Soil Moisture</source>
        <comment>SchChartDeplSmBox</comment>
        <translation>Agotamiento de la humedad del suelo (HS)</translation>
    </message>
    <message>
        <source>SAT Rootzone</source>
        <comment>SchChartSatRootBox</comment>
        <translation>SAT zona radicular</translation>
    </message>
    <message>
        <source>TAM Rootzone</source>
        <comment>SchChartTamRootBox</comment>
        <translation>ADT zona radicular</translation>
    </message>
    <message>
        <source>RAM Rootzone</source>
        <comment>SchChartRamRootBox</comment>
        <translation>AFA zona radicular</translation>
    </message>
    <message>
        <source>SAT whole puddle</source>
        <comment>SchChartSatPuddleBox</comment>
        <translation>SAT de toda la capa fangueada</translation>
    </message>
    <message>
        <source>TAM whole puddle</source>
        <comment>SchChartTamPuddleBox</comment>
        <translation>ADT de toda la capa fangueada</translation>
    </message>
    <message>
        <source>VESKARO options</source>
        <comment>OptCaption</comment>
        <translation>Opciones de VESKARO</translation>
    </message>
    <message>
        <source>     Climate / ETo     </source>
        <comment>OptTabEto</comment>
        <translation>     Clima / ETo     </translation>
    </message>
    <message>
        <source>     Rainfall     </source>
        <comment>OptTabRain</comment>
        <translation>     Precipitación     </translation>
    </message>
    <message>
        <source> Non-rice crop scheduling </source>
        <comment>OptTabNonRice</comment>
        <translation> Programación cultivos no arroz </translation>
    </message>
    <message>
        <source> Rice scheduling </source>
        <comment>OptTabRice</comment>
        <translation> Programación del arroz </translation>
    </message>
    <message>
        <source> Land Preparation (rice)  </source>
        <comment>OptTabLandPrep</comment>
        <translation> Preparación del terreno (arroz)  </translation>
    </message>
    <message>
        <source>General land preparation settings</source>
        <comment>OptTabLandGeneral</comment>
        <translation>Configuración general de la preparación del terreno</translation>
    </message>
    <message>
        <source>Scheduling pre puddling</source>
        <comment>OptTabPrePuddling</comment>
        <translation>Programación del pre-fangueo</translation>
    </message>
    <message>
        <source>Scheduling puddling</source>
        <comment>OptTabPuddling</comment>
        <translation>Programación del fangueo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>OptCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>OptHelp</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Reset to KELD defaults</source>
        <comment>OptResetDefaults</comment>
        <translation>Restablecer valores de KELD</translation>
    </message>
    <message>
        <source>Relative humidity in %</source>
        <comment>OptHumidity1</comment>
        <translation>Humedad relativa en %</translation>
    </message>
    <message>
        <source>Vapour pressure in kPa</source>
        <comment>OptHumidity2</comment>
        <translation>Presión de vapor en kPa</translation>
    </message>
    <message>
        <source>Kilometers per day</source>
        <comment>OptWind1</comment>
        <translation>Kilómetros por día</translation>
    </message>
    <message>
        <source>Meters per sec</source>
        <comment>OptWind2</comment>
        <translation>Metros por segundo</translation>
    </message>
    <message>
        <source>Hours sunshine</source>
        <comment>OptSun1</comment>
        <translation>Horas de insolación</translation>
    </message>
    <message>
        <source>% of daylength</source>
        <comment>OptSun2</comment>
        <translation>% de la duración del día</translation>
    </message>
    <message>
        <source>Fraction of daylength</source>
        <comment>OptSun3</comment>
        <translation>Fracción de la duración del día</translation>
    </message>
    <message>
        <source>Radiation (MJ/m²/day)</source>
        <comment>OptSun4</comment>
        <translation>Radiación (MJ/m²/día)</translation>
    </message>
    <message>
        <source>mm per day</source>
        <comment>OptEto1</comment>
        <translation>mm por día</translation>
    </message>
    <message>
        <source>mm per period</source>
        <comment>OptEto2</comment>
        <translation>mm por período</translation>
    </message>
    <message>
        <source>ETo Penman calculated from climatic data</source>
        <comment>OptEtoType1</comment>
        <translation>ETo Penman calculada a partir de datos climáticos</translation>
    </message>
    <message>
        <source>ETo Penman calculated from temperature data (other data estimated)</source>
        <comment>OptEtoType2</comment>
        <translation>ETo Penman calculada a partir de datos de temperatura (otros datos estimados)</translation>
    </message>
    <message>
        <source>Minimum / maximum temperatures</source>
        <comment>OptTemp1</comment>
        <translation>Temperaturas mínima / máxima</translation>
    </message>
    <message>
        <source>Average temperatures</source>
        <comment>OptTemp2</comment>
        <translation>Temperaturas medias</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OptTiming1</comment>
        <translation>Regar a intervalos definidos por el usuario</translation>
    </message>
    <message>
        <source>Irrigate at critical depletion</source>
        <comment>OptTiming2</comment>
        <translation>Regar al agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate below or above critical depletion</source>
        <comment>OptTiming3</comment>
        <translation>Regar por debajo o por encima del agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>OptTiming4</comment>
        <translation>Regar a intervalo fijo por etapa</translation>
    </message>
    <message>
        <source>Irrigate at fixed depletion</source>
        <comment>OptTiming5</comment>
        <translation>Regar a agotamiento fijo</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OptTiming6</comment>
        <translation>Regar con una reducción dada de ETc por etapa</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>OptTiming7</comment>
        <translation>Regar con una reducción dada del rendimiento</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>OptTiming8</comment>
        <translation>Sin riego (secano)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>OptAppl1</comment>
        <translation>Lámina de aplicación definida por el usuario</translation>
    </message>
    <message>
        <source>Refill soil to field capacity</source>
        <comment>OptAppl2</comment>
        <translation>Reponer el suelo a capacidad de campo</translation>
    </message>
    <message>
        <source>Refill soil below / above field capacity</source>
        <comment>OptAppl3</comment>
        <translation>Reponer el suelo por debajo / por encima de capacidad de campo</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptAppl4</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OptRiceTiming1</comment>
        <translation>Regar a intervalos definidos por el usuario</translation>
    </message>
    <message>
        <source>Irrigate at fixed waterdepth</source>
        <comment>OptRiceTiming2</comment>
        <translation>Regar a lámina de agua fija</translation>
    </message>
    <message>
        <source>Irrigate at fixed % desaturation</source>
        <comment>OptRiceTiming3</comment>
        <translation>Regar a % fijo de desaturación</translation>
    </message>
    <message>
        <source>Irrigate at fixed % of critical depletion</source>
        <comment>OptRiceTiming4</comment>
        <translation>Regar a % fijo del agotamiento crítico</translation>
    </message>
    <message>
        <source>Irrigate at fixed WD/desaturation/critical depletion per stage</source>
        <comment>OptRiceTiming5</comment>
        <translation>Regar a lámina/desaturación/agotamiento crítico fijo por etapa</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>OptRiceTiming6</comment>
        <translation>Regar a intervalo fijo por etapa</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction</source>
        <comment>OptRiceTiming7</comment>
        <translation>Regar con una reducción dada de ETc</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>OptRiceTiming8</comment>
        <translation>Regar con una reducción dada del rendimiento</translation>
    </message>
    <message>
        <source>Irrigate continuously</source>
        <comment>OptRiceTiming9</comment>
        <translation>Regar de forma continua</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>OptRiceTiming10</comment>
        <translation>Sin riego (secano)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>OptRiceAppl1</comment>
        <translation>Lámina de aplicación definida por el usuario</translation>
    </message>
    <message>
        <source>Refill to fixed waterdepth</source>
        <comment>OptRiceAppl2</comment>
        <translation>Reponer hasta una lámina de agua fija</translation>
    </message>
    <message>
        <source>Refill to or below saturation</source>
        <comment>OptRiceAppl3</comment>
        <translation>Reponer hasta la saturación o por debajo</translation>
    </message>
    <message>
        <source>Refill to or below field capacity</source>
        <comment>OptRiceAppl4</comment>
        <translation>Reponer hasta la capacidad de campo o por debajo</translation>
    </message>
    <message>
        <source>Refill to fixed WD/saturation/FC</source>
        <comment>OptRiceAppl5</comment>
        <translation>Reponer a lámina/saturación/CC fija</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptRiceAppl6</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>OptTUnit1</comment>
        <translation>mm lám.</translation>
    </message>
    <message>
        <source>% desat.</source>
        <comment>OptTUnit2</comment>
        <translation>% desat.</translation>
    </message>
    <message>
        <source>% crit.depl.</source>
        <comment>OptTUnit3</comment>
        <translation>% agot.crít.</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>OptAUnit1</comment>
        <translation>mm lám.</translation>
    </message>
    <message>
        <source>% sat.</source>
        <comment>OptAUnit2</comment>
        <translation>% sat.</translation>
    </message>
    <message>
        <source>% of FC</source>
        <comment>OptAUnit3</comment>
        <translation>% de CC</translation>
    </message>
    <message>
        <source>Irrigate at fixed % desaturation</source>
        <comment>OptPrePudTiming1</comment>
        <translation>Regar a % fijo de desaturación</translation>
    </message>
    <message>
        <source>Irrigate at fixed % depletion of FC</source>
        <comment>OptPrePudTiming2</comment>
        <translation>Regar a % fijo de agotamiento de CC</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptPrePudAppl1</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>Refill to fixed % saturation</source>
        <comment>OptPrePudAppl2</comment>
        <translation>Reponer a % fijo de saturación</translation>
    </message>
    <message>
        <source>Irrigate at fixed mm waterdepth</source>
        <comment>OptPudTiming1</comment>
        <translation>Regar a lámina de agua fija en mm</translation>
    </message>
    <message>
        <source>Irrigate at fixed % desaturation</source>
        <comment>OptPudTiming2</comment>
        <translation>Regar a % fijo de desaturación</translation>
    </message>
    <message>
        <source>Refill to fixed water depth</source>
        <comment>OptPudAppl1</comment>
        <translation>Reponer hasta una lámina de agua fija</translation>
    </message>
    <message>
        <source>Refill to fixed % saturation</source>
        <comment>OptPudAppl2</comment>
        <translation>Reponer a % fijo de saturación</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptPudAppl3</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>Fixed Percentage:</source>
        <comment>OptErm1</comment>
        <translation>Porcentaje fijo:</translation>
    </message>
    <message>
        <source>Dependable rain (KELD/NORV formula)</source>
        <comment>OptErm2</comment>
        <translation>Precipitación confiable (fórmula KELD/NORV)</translation>
    </message>
    <message>
        <source>Empirical formula</source>
        <comment>OptErm3</comment>
        <translation>Fórmula empírica</translation>
    </message>
    <message>
        <source>USDA soil conservation service</source>
        <comment>OptErm4</comment>
        <translation>Servicio de Conservación de Suelos del USDA</translation>
    </message>
    <message>
        <source>Rainfall not considered in irrigation calculations (effective rainfall = 0)</source>
        <comment>OptErm5</comment>
        <translation>Precipitación no considerada en los cálculos de riego (precipitación efectiva = 0)</translation>
    </message>
    <message>
        <source>KELD formula: </source>
        <comment>OptMaxPerc1</comment>
        <translation>Fórmula KELD: </translation>
    </message>
    <message>
        <source>User defined:</source>
        <comment>OptMaxPerc2</comment>
        <translation>Definida por el usuario:</translation>
    </message>
    <message>
        <source>KELD formula:</source>
        <comment>OptChangePerc1</comment>
        <translation>Fórmula KELD:</translation>
    </message>
    <message>
        <source>Linear decrease: </source>
        <comment>OptChangePerc2</comment>
        <translation>Disminución lineal: </translation>
    </message>
    <message>
        <source>Set user defined timing intervals</source>
        <comment>OptSetUserTiming</comment>
        <translation>Definir intervalos de riego por el usuario</translation>
    </message>
    <message>
        <source>Set user defined application depth</source>
        <comment>OptSetUserDepth</comment>
        <translation>Definir lámina de aplicación por el usuario</translation>
    </message>
    <message>
        <source>% of critical depletion </source>
        <comment>OptCritDeplLabel</comment>
        <translation>% del agotamiento crítico </translation>
    </message>
    <message>
        <source>mm depletion</source>
        <comment>OptMmDepletion</comment>
        <translation>mm de agotamiento</translation>
    </message>
    <message>
        <source>% of field capacity</source>
        <comment>OptFieldCapLabel</comment>
        <translation>% de capacidad de campo</translation>
    </message>
    <message>
        <source>This will save current settings of ALL options</source>
        <comment>OptSaveDefaultConfirm</comment>
        <translation>Se guardará la configuración actual de TODAS las opciones</translation>
    </message>
    <message>
        <source>This will load KELD default settings for ALL options<byte value="xd"/>Once loaded, this can only be undone by re-editing the options!</source>
        <comment>OptResetConfirm</comment>
        <translation>Se cargará la configuración predeterminada de KELD para TODAS las opciones<byte value="xd"/>Una vez cargada, ¡solo se puede deshacer volviendo a editar las opciones!</translation>
    </message>
    <message>
        <source>(De-)saturation value(s) out of range<byte value="xd"/>Value was reset to 100%</source>
        <comment>OptDesatReset</comment>
        <translation>Valor(es) de (de)saturación fuera de rango<byte value="xd"/>El valor se restableció a 100%</translation>
    </message>
    <message>
        <source>Depletion value out of range<byte value="xd"/>Value was reset to 200%</source>
        <comment>OptDeplReset</comment>
        <translation>Valor de agotamiento fuera de rango<byte value="xd"/>El valor se restableció a 200%</translation>
    </message>
    <message>
        <source>Refill to ..% FC out of range<byte value="xd"/>Value was reset to 100%</source>
        <comment>OptFcReset</comment>
        <translation>Reponer hasta ..% CC fuera de rango<byte value="xd"/>El valor se restableció a 100%</translation>
    </message>
    <message>
        <source>Units</source>
        <comment>OptUnitsBox</comment>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>OptHumidityLabel</comment>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>OptWindLabel</comment>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <comment>OptSunLabel</comment>
        <translation>Insolación</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>OptEtoLabel</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>New climate data</source>
        <comment>OptNewDataBox</comment>
        <translation>Datos climáticos nuevos</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>OptEtoTypeLabel</comment>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <comment>OptTempLabel</comment>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <source>Effective rainfall method</source>
        <comment>OptErBox</comment>
        <translation>Método de precipitación efectiva</translation>
    </message>
    <message>
        <source>Eff. rain = %s x rain + %s mm  for rain below %s mm</source>
        <comment>OptErFormula1</comment>
        <translation>Prec. ef. = %s x lluvia + %s mm  para lluvia inferior a %s mm</translation>
    </message>
    <message>
        <source>Eff. rain = %s x rain + %s mm  for rain above</source>
        <comment>OptErFormula2</comment>
        <translation>Prec. ef. = %s x lluvia + %s mm  para lluvia superior</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>OptTimingBox</comment>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>OptApplicationBox</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Irrigation is given when the readily available soil moisture is depleted</source>
        <comment>OptCritDeplText</comment>
        <translation>Se riega cuando se agota el agua fácilmente aprovechable del suelo</translation>
    </message>
    <message>
        <source>No irrigation is applied: the crop depends on rainfall only</source>
        <comment>OptRainfedText</comment>
        <translation>No se aplica riego: el cultivo depende solo de la precipitación</translation>
    </message>
    <message>
        <source>Each irrigation refills the root zone to field capacity</source>
        <comment>OptRefillFcText</comment>
        <translation>Cada riego repone la zona radicular hasta capacidad de campo</translation>
    </message>
    <message>
        <source>Initial stage</source>
        <comment>OptStageInitial</comment>
        <translation>Etapa inicial</translation>
    </message>
    <message>
        <source>Development stage</source>
        <comment>OptStageDevelopment</comment>
        <translation>Etapa de desarrollo</translation>
    </message>
    <message>
        <source>Mid-season stage</source>
        <comment>OptStageMid</comment>
        <translation>Etapa de mediados de temporada</translation>
    </message>
    <message>
        <source>Late season stage</source>
        <comment>OptStageLate</comment>
        <translation>Etapa de final de temporada</translation>
    </message>
    <message>
        <source>days</source>
        <comment>OptDays</comment>
        <translation>días</translation>
    </message>
    <message>
        <source>%</source>
        <comment>OptPercent</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>OptMm</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>mm/day</source>
        <comment>OptMmDay</comment>
        <translation>mm/day</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>OptCm</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Allowed ETcrop reduction</source>
        <comment>OptEtRedLabel</comment>
        <translation>Reducción admisible de ETc</translation>
    </message>
    <message>
        <source>Allowed yield reduction</source>
        <comment>OptYieldRedLabel</comment>
        <translation>Reducción admisible del rendimiento</translation>
    </message>
    <message>
        <source>Irrigation efficiency</source>
        <comment>OptApplEffLabel</comment>
        <translation>Eficiencia de riego</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptFixedDepthLabel</comment>
        <translation>Lámina de aplicación fija</translation>
    </message>
    <message>
        <source>Water depth</source>
        <comment>OptWaterDepthLabel</comment>
        <translation>Lámina de agua</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <comment>OptDesatLabel</comment>
        <translation>Desaturación</translation>
    </message>
    <message>
        <source>Continuous supply</source>
        <comment>OptContinuousLabel</comment>
        <translation>Suministro continuo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>OptSaturationLabel</comment>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Field capacity</source>
        <comment>OptFcLevelLabel</comment>
        <translation>Capacidad de campo</translation>
    </message>
    <message>
        <source>Depletion of FC</source>
        <comment>OptDepletionFcLabel</comment>
        <translation>Agotamiento de CC</translation>
    </message>
    <message>
        <source>Maximum percolation rate after puddling</source>
        <comment>OptMaxPercBox</comment>
        <translation>Tasa máxima de percolación tras el fangueo</translation>
    </message>
    <message>
        <source>from the percolation rate of the non-puddled soil</source>
        <comment>OptMaxPercFormula</comment>
        <translation>a partir de la tasa de percolación del suelo sin fanguear</translation>
    </message>
    <message>
        <source>Decrease of the percolation rate during puddling</source>
        <comment>OptChangePercBox</comment>
        <translation>Disminución de la tasa de percolación durante el fangueo</translation>
    </message>
    <message>
        <source>logarithmic decrease</source>
        <comment>OptChangePercFormula</comment>
        <translation>disminución logarítmica</translation>
    </message>
    <message>
        <source>equal steps from day to day</source>
        <comment>OptChangePercLinear</comment>
        <translation>pasos iguales de un día a otro</translation>
    </message>
    <message>
        <source>Soaking on day 1: saturate the soil down to puddle depth plus</source>
        <comment>OptSoakLabel</comment>
        <translation>Remojo el día 1: saturar el suelo hasta la profundidad de fangueo más</translation>
    </message>
    <message>
        <source>File locations</source>
        <comment>FoldersCaption</comment>
        <translation>Ubicación de archivos</translation>
    </message>
    <message>
        <source>Climate / ETo files</source>
        <comment>FoldersClimate</comment>
        <translation>Archivos de clima / ETo</translation>
    </message>
    <message>
        <source>Rain files</source>
        <comment>FoldersRain</comment>
        <translation>Archivos de lluvia</translation>
    </message>
    <message>
        <source>Crop files</source>
        <comment>FoldersCrop</comment>
        <translation>Archivos de cultivo</translation>
    </message>
    <message>
        <source>Soil files</source>
        <comment>FoldersSoil</comment>
        <translation>Archivos de suelo</translation>
    </message>
    <message>
        <source>Session and Schedule files</source>
        <comment>FoldersSession</comment>
        <translation>Archivos de sesión y de calendario</translation>
    </message>
    <message>
        <source>Report files</source>
        <comment>FoldersReport</comment>
        <translation>Archivos de informes</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>FoldersBrowse</comment>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>This will save the currently selected directories</source>
        <comment>FoldersSaveConfirm</comment>
        <translation>Se guardarán los directorios seleccionados actualmente</translation>
    </message>
    <message>
        <source>Directory selection</source>
        <comment>DirSelectCaption</comment>
        <translation>Selección de directorio</translation>
    </message>
    <message>
        <source>Drives</source>
        <comment>DirSelectDrives</comment>
        <translation>Unidades de disco</translation>
    </message>
    <message>
        <source>Directories</source>
        <comment>DirSelectFolders</comment>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>PrintCaption</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Climate / ETo</source>
        <comment>PrintClimate</comment>
        <translation>Clima / ETo</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>PrintRain</comment>
        <translation>Precipitación</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>PrintCrop</comment>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>PrintSoil</comment>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>PrintCropPat</comment>
        <translation>Patrón de cultivos</translation>
    </message>
    <message>
        <source>Crop water requirements</source>
        <comment>PrintCwr</comment>
        <translation>Requerimientos de agua del cultivo</translation>
    </message>
    <message>
        <source>Irrigation schedule</source>
        <comment>PrintSchedule</comment>
        <translation>Calendario de riego</translation>
    </message>
    <message>
        <source>Scheme supply</source>
        <comment>PrintScheme</comment>
        <translation>Suministro del sistema</translation>
    </message>
    <message>
        <source>Climate / ETo / Rain chart</source>
        <comment>PrintClimateChart</comment>
        <translation>Gráfico de clima / ETo / lluvia</translation>
    </message>
    <message>
        <source>Crop Water Requirements chart</source>
        <comment>PrintCwrChart</comment>
        <translation>Gráfico de requerimientos de agua del cultivo</translation>
    </message>
    <message>
        <source>Irrigation schedule chart</source>
        <comment>PrintScheduleChart</comment>
        <translation>Gráfico del calendario de riego</translation>
    </message>
    <message>
        <source>Current month</source>
        <comment>PrintCurrentMonth</comment>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>All months</source>
        <comment>PrintAllMonths</comment>
        <translation>Todos los meses</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>PrintToPrinter</comment>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>ASCII file (text only)</source>
        <comment>PrintToText</comment>
        <translation>Archivo ASCII (solo texto)</translation>
    </message>
    <message>
        <source>PDF file</source>
        <comment>PrintToPdf</comment>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Use commas for column separation in tables</source>
        <comment>PrintCommas</comment>
        <translation>Usar comas para separar las columnas en las tablas</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>PrintFont</comment>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Select all </source>
        <comment>PrintSelectAll</comment>
        <translation>Seleccionar todo </translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>PrintPreview</comment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>PrintCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Print selection </source>
        <comment>PrintSelectionBox</comment>
        <translation> Selección de impresión </translation>
    </message>
    <message>
        <source> Destination </source>
        <comment>PrintDestinationBox</comment>
        <translation> Destino </translation>
    </message>
    <message>
        <source> Daily climate data </source>
        <comment>PrintDailyBox</comment>
        <translation> Datos climáticos diarios </translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.TXT</source>
        <comment>PrintTextFilter</comment>
        <translation>Archivos de texto (*.txt)|*.TXT</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.PDF</source>
        <comment>PrintPdfFilter</comment>
        <translation>Archivos PDF (*.pdf)|*.PDF</translation>
    </message>
    <message>
        <source>No default printer found<byte value="xd"/>VESKARO needs a default printer to be able to print</source>
        <comment>PrintNoPrinter</comment>
        <translation>No se encontró ninguna impresora predeterminada<byte value="xd"/>VESKARO necesita una impresora predeterminada para poder imprimir</translation>
    </message>
    <message>
        <source>The translation file of %s cannot be read<byte value="xd"/>The program stays in the language it has</source>
        <comment>GuiNoLanguageFile</comment>
        <translation>No se puede leer el archivo de traducción de %s<byte value="xd"/>El programa sigue en el idioma actual</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>JanuaryShort</comment>
        <translation>Ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>FebruaryShort</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>MarchShort</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>AprilShort</comment>
        <translation>Abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>MayShort</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>JuneShort</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>JulyShort</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>AugustShort</comment>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>SeptemberShort</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>OctoberShort</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>NovemberShort</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>DecemberShort</comment>
        <translation>Dic</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>GuiToolBar</comment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>VESKARO help</source>
        <comment>HelpCaption</comment>
        <translation>Ayuda de VESKARO</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>HelpContents</comment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>HelpSearch</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>HelpBack</comment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>HelpForward</comment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents page</source>
        <comment>HelpHome</comment>
        <translation>Página de contenido</translation>
    </message>
    <message>
        <source>Words to look for:</source>
        <comment>HelpSearchLabel</comment>
        <translation>Palabras a buscar:</translation>
    </message>
    <message>
        <source>Pages found: %s</source>
        <comment>HelpFound</comment>
        <translation>Páginas encontradas: %s</translation>
    </message>
    <message>
        <source>No page holds all of these words</source>
        <comment>HelpNothingFound</comment>
        <translation>Ninguna página contiene todas estas palabras</translation>
    </message>
    <message>
        <source>VESKARO print preview</source>
        <comment>PreviewCaption</comment>
        <translation>Vista previa de impresión de VESKARO</translation>
    </message>
    <message>
        <source> - 1 page</source>
        <comment>PreviewOnePage</comment>
        <translation> - 1 página</translation>
    </message>
    <message>
        <source> - %s pages</source>
        <comment>PreviewPages</comment>
        <translation> - %s páginas</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>PreviewReady</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Busy</source>
        <comment>PreviewBusy</comment>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>PreviewFinished</comment>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Page </source>
        <comment>PreviewPage</comment>
        <translation>Página </translation>
    </message>
    <message>
        <source> of </source>
        <comment>PreviewOf</comment>
        <translation> de </translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <comment>PreviewZoomPage</comment>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <comment>PreviewZoomWidth</comment>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <comment>PreviewZoomIn</comment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <comment>PreviewZoomOut</comment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>PreviewFirstPage</comment>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>PreviewPrevPage</comment>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>PreviewNextPage</comment>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>PreviewLastPage</comment>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>PreviewClose</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> Preparing preview.....</source>
        <comment>PrintPreparingPreview</comment>
        <translation> Preparando la vista previa.....</translation>
    </message>
    <message>
        <source> Preparing data for printing.....</source>
        <comment>PrintPreparingData</comment>
        <translation> Preparando los datos para imprimir.....</translation>
    </message>
    <message>
        <source>Currently selected papersize is not supported by VESKARO<byte value="xd"/>Papersize set to default size for selected printer</source>
        <comment>PrintPaperSize</comment>
        <translation>El tamaño de papel elegido no es compatible con VESKARO<byte value="xd"/>Se usa el tamaño predeterminado de la impresora elegida</translation>
    </message>
    <message>
        <source>Size must be between 6 and 20</source>
        <comment>PrintFontSize</comment>
        <translation>El tamaño debe estar entre 6 y 20</translation>
    </message>
    <message>
        <source>Cause: %s</source>
        <comment>FileCause</comment>
        <translation>Causa: %s</translation>
    </message>
    <message>
        <source>this is not a regular file (a device, a named pipe or a socket)</source>
        <comment>FileNotRegular</comment>
        <translation>no es un archivo normal (un dispositivo, una tubería con nombre o un socket)</translation>
    </message>
    <message>
        <source>the file holds %s bytes, far more than any VESKARO file (at most %s bytes are read)</source>
        <comment>FileTooLarge</comment>
        <translation>el archivo contiene %s bytes, mucho más que cualquier archivo de VESKARO (se leen como máximo %s bytes)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>FileReadOnly</comment>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file is not a text file</source>
        <comment>FileNotText</comment>
        <translation>el archivo no es un archivo de texto</translation>
    </message>
    <message>
        <source>a value holds a line break, which the file cannot keep</source>
        <comment>FileLineBreak</comment>
        <translation>un valor contiene un salto de línea, que el archivo no puede conservar</translation>
    </message>
    <message>
        <source>The name of the file %s holds a line break, which a session file cannot keep<byte value="xd"/>The session was not saved: give the file a name without a line break and open it again</source>
        <comment>SesNameLineBreak</comment>
        <translation>El nombre del archivo %s contiene un salto de línea, que un archivo de sesión no puede conservar<byte value="xd"/>La sesión no se guardó: dé al archivo un nombre sin salto de línea y vuelva a abrirlo</translation>
    </message>
    <message>
        <source>Line %s holds more than %s values: far more than any climate record</source>
        <comment>ImportTooManyColumns</comment>
        <translation>La línea %s contiene más de %s valores: mucho más que cualquier registro climático</translation>
    </message>
    <message>
        <source>Line %s: the file holds more than %s rows, far more than any climate record</source>
        <comment>ImportTooManyRows</comment>
        <translation>Línea %s: el archivo contiene más de %s filas, mucho más que cualquier registro climático</translation>
    </message>
    <message>
        <source>%s was not opened<byte value="xd"/>The command line opens climate/ETo, rain, crop, soil, cropping pattern and session files</source>
        <comment>GuiCommandLineNotData</comment>
        <translation>%s no se abrió<byte value="xd"/>La línea de comandos abre archivos de clima/ETo, lluvia, cultivo, suelo, patrón de cultivos y sesión</translation>
    </message>
    <message>
        <source>%s was not opened<byte value="xd"/>A schedule file belongs to a crop and a soil: open them or their session, then open the schedule file in the schedule window</source>
        <comment>GuiCommandLineSchedule</comment>
        <translation>%s no se abrió<byte value="xd"/>Un archivo de calendario pertenece a un cultivo y a un suelo: ábralos o abra su sesión, y luego abra el archivo de calendario en la ventana del calendario de riego</translation>
    </message>
    <message>
        <source>Export table as CSV...</source>
        <comment>GuiExportCsv</comment>
        <translation>Exportar tabla como CSV...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <comment>GuiCsvFilter</comment>
        <translation>Archivos CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Picture size</source>
        <comment>GuiPictureSize</comment>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <comment>GuiPictureWidth</comment>
        <translation>Ancho (píxeles)</translation>
    </message>
    <message>
        <source>Height (pixels)</source>
        <comment>GuiPictureHeight</comment>
        <translation>Alto (píxeles)</translation>
    </message>
    <message>
        <source>Option %s in file %s is out of range: its default value is used</source>
        <comment>SesOptionDefault</comment>
        <translation>La opción %s del archivo %s está fuera de rango: se usa su valor por defecto</translation>
    </message>
    <message>
        <source>Library file %s is skipped: %s</source>
        <comment>LibraryFileSkipped</comment>
        <translation>Se omite el archivo de biblioteca %s: %s</translation>
    </message>
    <message>
        <source>Library file %s, line %s: %s; the entry is skipped</source>
        <comment>LibraryEntrySkipped</comment>
        <translation>Archivo de biblioteca %s, línea %s: %s; se omite la entrada</translation>
    </message>
    <message>
        <source>The library holds no entry %s</source>
        <comment>LibraryNoEntry</comment>
        <translation>La biblioteca no contiene ninguna entrada %s</translation>
    </message>
    <message>
        <source>The library entry %s leaves these values to be filled in: %s</source>
        <comment>LibraryEntryIncomplete</comment>
        <translation>La entrada de biblioteca %s deja por completar estos valores: %s</translation>
    </message>
    <message>
        <source>the command library needs crops, soils or write</source>
        <comment>CliLibraryNeedsWhat</comment>
        <translation>el comando library necesita crops, soils o write</translation>
    </message>
    <message>
        <source>library write needs an entry name and a file</source>
        <comment>CliLibraryWriteNeeds</comment>
        <translation>library write necesita un nombre de entrada y un archivo</translation>
    </message>
    <message>
        <source>veskaro-cli: irrigation planning from the command line, on the data files of the desktop program.

Commands:
  veskaro-cli eto      CLIMATE_FILE [common options]
  veskaro-cli rain     RAIN_FILE [common options]
  veskaro-cli cwr      (--session SES | --climate F --rain F --crop F --planting DD/MM [--soil F]) [common options]
  veskaro-cli schedule (--session SES | --climate F --rain F --crop F --soil F --planting DD/MM)
                       [--events SCH] [--table irrigation|daily] [common options]
  veskaro-cli scheme   (--session SES | --climate F --rain F --pattern PAT [--soil F]) [common options]
  veskaro-cli library  crops|soils [WORDS] [--format text|csv|json]
  veskaro-cli library  write ENTRY FILE
  veskaro-cli batch    MANIFEST [--format csv|json] [--jobs N] [--quiet]
  veskaro-cli sweep    (--session SES | --climate F --rain F --crop F [--soil F]) --from DD/MM --to DD/MM
                       [--step DAYS] [--format csv|json] [--jobs N] [--quiet]
  veskaro-cli --help | --version

Common options:
  --format text|csv|json  text (default): the report of the window; csv: its table; json: the values
  --settings FILE         the settings file to use (built-in defaults without it)
  --session SES           the data files, planting date and options of a session file

Data options (instead of --session):
  --climate F             a climate/ETo file: .PEM .PEC .PED (Penman-Monteith), .PMM .PMC .PMD (measured), old .PEN
  --rain F                a rain file: .CRM .CRC .CRD, old .CLI
  --crop F                a crop file (.CRO), dry crop or rice; library:NAME a library entry
  --soil F                a soil file (.SOI): needed by schedule, and by cwr and scheme for rice;
                          library:NAME a library entry
  --pattern PAT           a cropping pattern file (.PAT)
  --planting DD/MM        the planting date, as typed in the crop window

Schedule options:
  --events SCH            a schedule file whose irrigations the schedule replays
  --table irrigation|daily  text and csv: the irrigation days (default) or every day

Batch and sweep:
  batch runs every row of a CSV manifest (columns name, session, climate, rain, crop, soil, pattern,
  planting, settings, events, options) on --jobs workers and prints one row of results per case.
  sweep runs the crop on every planting date from --from to --to every --step days and marks the
  date that needs the least water.

Exit codes: 0 done, 1 the data could not be used, 2 wrong command line.
Messages go to standard error as &quot;error: &quot;, &quot;warning: &quot; and &quot;info: &quot; lines. No file is written except by library write.

Examples:
  veskaro-cli eto examples/NAIROBI.PEM
  veskaro-cli rain examples/NAIROBI.CRC --format csv
  veskaro-cli cwr --climate examples/NAIROBI.PEM --rain examples/NAIROBI.CRM --crop examples/MAIZE.CRO --planting 15/03
  veskaro-cli schedule --session examples/MAIZE.SES --table daily
  veskaro-cli scheme --session examples/SCHEME.SES --format json
  veskaro-cli library crops maize --format json
  veskaro-cli sweep --session examples/MAIZE.SES --from 01/01 --to 31/12 --step 7
</source>
        <comment>CliHelp</comment>
        <translation>veskaro-cli: planificación del riego desde la línea de comandos, con los archivos de datos del programa de escritorio.

Comandos:
  veskaro-cli eto      ARCHIVO_CLIMA [opciones comunes]
  veskaro-cli rain     ARCHIVO_LLUVIA [opciones comunes]
  veskaro-cli cwr      (--session SES | --climate F --rain F --crop F --planting DD/MM [--soil F]) [opciones comunes]
  veskaro-cli schedule (--session SES | --climate F --rain F --crop F --soil F --planting DD/MM)
                       [--events SCH] [--table irrigation|daily] [opciones comunes]
  veskaro-cli scheme   (--session SES | --climate F --rain F --pattern PAT [--soil F]) [opciones comunes]
  veskaro-cli library  crops|soils [PALABRAS] [--format text|csv|json]
  veskaro-cli library  write ENTRADA ARCHIVO
  veskaro-cli batch    MANIFIESTO [--format csv|json] [--jobs N] [--quiet]
  veskaro-cli sweep    (--session SES | --climate F --rain F --crop F [--soil F]) --from DD/MM --to DD/MM
                       [--step DÍAS] [--format csv|json] [--jobs N] [--quiet]
  veskaro-cli --help | --version

Opciones comunes:
  --format text|csv|json  text (predeterminado): el informe de la ventana; csv: su tabla; json: los valores
  --settings ARCHIVO      el archivo de configuración que se usará (sin él, los valores predeterminados internos)
  --session SES           los archivos de datos, la fecha de siembra y las opciones de un archivo de sesión

Opciones de datos (en lugar de --session):
  --climate F             un archivo de clima/ETo: .PEM .PEC .PED (Penman-Monteith), .PMM .PMC .PMD (medida), antiguo .PEN
  --rain F                un archivo de lluvia: .CRM .CRC .CRD, antiguo .CLI
  --crop F                un archivo de cultivo (.CRO), cultivo (no arroz) o arroz; library:NOMBRE una entrada de la biblioteca
  --soil F                un archivo de suelo (.SOI): necesario para schedule, y para cwr y scheme en el caso del arroz;
                          library:NOMBRE una entrada de la biblioteca
  --pattern PAT           un archivo de patrón de cultivos (.PAT)
  --planting DD/MM        la fecha de siembra, tal como se escribe en la ventana de cultivo

Opciones del comando schedule:
  --events SCH            un archivo de calendario cuyos riegos reproduce el calendario
  --table irrigation|daily  text y csv: los días de riego (predeterminado) o todos los días

Lotes y barrido:
  batch ejecuta cada fila de un manifiesto CSV (columnas name, session, climate, rain, crop, soil, pattern,
  planting, settings, events, options) en --jobs procesos e imprime una fila de resultados por caso.
  sweep calcula el cultivo para cada fecha de siembra de --from a --to cada --step días y marca
  la fecha que necesita menos agua.

Códigos de salida: 0 terminado, 1 no se pudieron usar los datos, 2 línea de comandos incorrecta.
Los mensajes se escriben en la salida de error estándar como líneas &quot;error: &quot;, &quot;warning: &quot; e &quot;info: &quot;. No se escribe ningún archivo, salvo con library write.

Ejemplos:
  veskaro-cli eto examples/NAIROBI.PEM
  veskaro-cli rain examples/NAIROBI.CRC --format csv
  veskaro-cli cwr --climate examples/NAIROBI.PEM --rain examples/NAIROBI.CRM --crop examples/MAIZE.CRO --planting 15/03
  veskaro-cli schedule --session examples/MAIZE.SES --table daily
  veskaro-cli scheme --session examples/SCHEME.SES --format json
  veskaro-cli library crops maize --format json
  veskaro-cli sweep --session examples/MAIZE.SES --from 01/01 --to 31/12 --step 7
</translation>
    </message>
    <message>
        <source>Added to your library as %s</source>
        <comment>LibraryAdded</comment>
        <translation>Añadido a su biblioteca como %s</translation>
    </message>
    <message>
        <source>Cannot add to your library: %s</source>
        <comment>LibraryAddError</comment>
        <translation>No se puede añadir a su biblioteca: %s</translation>
    </message>
    <message>
        <source>From library...</source>
        <comment>GuiFromLibrary</comment>
        <translation>Desde la biblioteca...</translation>
    </message>
    <message>
        <source>Soil from library...</source>
        <comment>GuiSoilFromLibrary</comment>
        <translation>Suelo desde la biblioteca...</translation>
    </message>
    <message>
        <source>Crop library</source>
        <comment>GuiCropLibrary</comment>
        <translation>Biblioteca de cultivos</translation>
    </message>
    <message>
        <source>Soil library</source>
        <comment>GuiSoilLibrary</comment>
        <translation>Biblioteca de suelos</translation>
    </message>
    <message>
        <source>Search:</source>
        <comment>GuiLibrarySearch</comment>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>GuiLibrarySource</comment>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>To be filled in</source>
        <comment>GuiLibraryToFill</comment>
        <translation>Por completar</translation>
    </message>
    <message>
        <source>Add to my library</source>
        <comment>GuiAddToLibrary</comment>
        <translation>Añadir a mi biblioteca</translation>
    </message>
    <message>
        <source>--jobs must be a number of workers from 1 to 1024, not %s</source>
        <comment>CliBadJobs</comment>
        <translation>--jobs debe ser un número de procesos de 1 a 1024, no %s</translation>
    </message>
    <message>
        <source>--step must be a number of days from 1 to 365, not %s</source>
        <comment>CliBadStep</comment>
        <translation>--step debe ser un número de días de 1 a 365, no %s</translation>
    </message>
    <message>
        <source>the manifest %s is larger than 64 MB</source>
        <comment>BatchManifestTooLarge</comment>
        <translation>el manifiesto %s supera 64 MB</translation>
    </message>
    <message>
        <source>cannot read the manifest %s</source>
        <comment>BatchManifestUnreadable</comment>
        <translation>no se puede leer el manifiesto %s</translation>
    </message>
    <message>
        <source>the manifest %s has no header row</source>
        <comment>BatchNoHeader</comment>
        <translation>el manifiesto %s no tiene fila de encabezado</translation>
    </message>
    <message>
        <source>line %s: unknown or repeated column &quot;%s&quot;</source>
        <comment>BatchUnknownColumn</comment>
        <translation>línea %s: columna desconocida o repetida &quot;%s&quot;</translation>
    </message>
    <message>
        <source>line %s: the header has no column &quot;name&quot;</source>
        <comment>BatchNoNameColumn</comment>
        <translation>línea %s: el encabezado no tiene la columna &quot;name&quot;</translation>
    </message>
    <message>
        <source>line %s: more fields than the header names</source>
        <comment>BatchExtraFields</comment>
        <translation>línea %s: más campos de los que nombra el encabezado</translation>
    </message>
    <message>
        <source>a session goes with no climate, rain, crop, soil or pattern file</source>
        <comment>BatchSessionWithFiles</comment>
        <translation>una sesión no admite archivos de clima, lluvia, cultivo, suelo ni patrón de cultivos</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a planting date (dd/mm)</source>
        <comment>BatchBadPlanting</comment>
        <translation>&quot;%s&quot; no es una fecha de siembra (dd/mm)</translation>
    </message>
    <message>
        <source>unknown option &quot;%s&quot;</source>
        <comment>BatchUnknownOption</comment>
        <translation>opción desconocida &quot;%s&quot;</translation>
    </message>
    <message>
        <source>nothing to compute: no crop with climate and rain, no pattern</source>
        <comment>BatchNothingToCompute</comment>
        <translation>nada que calcular: ni cultivo con clima y lluvia, ni patrón de cultivos</translation>
    </message>
</context>
</TS>

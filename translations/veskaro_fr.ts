<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Msg</name>
    <message>
        <source>Invalid date (date should be of type dd/mm)</source>
        <comment>InvalidDate</comment>
        <translation>Date non valide (la date doit être de la forme jj/mm)</translation>
    </message>
    <message>
        <source>Error converting real to string</source>
        <comment>ErrorConvertingReal</comment>
        <translation>Erreur de conversion d&apos;un réel en chaîne</translation>
    </message>
    <message>
        <source>Error converting integer to string</source>
        <comment>ErrorConvertingInteger</comment>
        <translation>Erreur de conversion d&apos;un entier en chaîne</translation>
    </message>
    <message>
        <source>This file is not a valid VESKARO file</source>
        <comment>NotValidFile</comment>
        <translation>Ce fichier n&apos;est pas un fichier VESKARO valide</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <comment>ValueOutOfRange</comment>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <source>untitled</source>
        <comment>Untitled</comment>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>January</source>
        <comment>January</comment>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>February</comment>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>March</comment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>April</comment>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>May</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>June</comment>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>July</comment>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>August</comment>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>September</comment>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>October</comment>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>November</comment>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>December</comment>
        <translation>Décembre</translation>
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
        <translation>heures</translation>
    </message>
    <message>
        <source>fraction</source>
        <comment>UnitFraction</comment>
        <translation>fraction</translation>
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
        <translation>Une erreur s&apos;est produite lors de la lecture des données d&apos;un fichier de configuration (.ini)</translation>
    </message>
    <message>
        <source>An error occurred trying to write data to a configuration (.ini) file</source>
        <comment>IniWriteError</comment>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture des données dans un fichier de configuration (.ini)</translation>
    </message>
    <message>
        <source>An error occurred. Please report this error to KELD</source>
        <comment>UnexpectedError</comment>
        <translation>Une erreur s&apos;est produite. Veuillez signaler cette erreur à KELD</translation>
    </message>
    <message>
        <source>Current session cannot be saved or closed since some data have still &quot;untitled&quot; status</source>
        <comment>SesUntitledData</comment>
        <translation>La session actuelle ne peut être ni enregistrée ni fermée car certaines données sont encore &quot;sans titre&quot;</translation>
    </message>
    <message>
        <source>Session files (*.ses)|*.SES</source>
        <comment>SesFilter</comment>
        <translation>Fichiers de session (*.ses)|*.SES</translation>
    </message>
    <message>
        <source>File extension for this file type should be %s</source>
        <comment>SesWrongExtension</comment>
        <translation>L&apos;extension de ce type de fichier doit être %s</translation>
    </message>
    <message>
        <source>File %s already exists<byte value="xd"/>Do you want to replace it?</source>
        <comment>SesFileExists</comment>
        <translation>Le fichier %s existe déjà<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Error writing current session to file %s</source>
        <comment>SesWriteError</comment>
        <translation>Erreur lors de l&apos;écriture de la session actuelle dans le fichier %s</translation>
    </message>
    <message>
        <source>Save changes to this session?</source>
        <comment>SesSaveChanges</comment>
        <translation>Enregistrer les modifications de cette session ?</translation>
    </message>
    <message>
        <source>Error reading session from file %s</source>
        <comment>SesReadError</comment>
        <translation>Erreur lors de la lecture de la session dans le fichier %s</translation>
    </message>
    <message>
        <source>Could not find %s file %s<byte value="xd"/>Do you want to look for this or another %s file yourself ?</source>
        <comment>SesMissingFile</comment>
        <translation>Fichier %s %s introuvable<byte value="xd"/>Voulez-vous rechercher vous-même ce fichier %s ou un autre ?</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>SesWordETo</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>SesWordRain</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>SesWordSoil</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>SesWordPattern</comment>
        <translation>Assolement</translation>
    </message>
    <message>
        <source>Dry crop</source>
        <comment>SesWordCrop</comment>
        <translation>Culture sèche</translation>
    </message>
    <message>
        <source>Schedule</source>
        <comment>SesWordSchedule</comment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith (*.pem,*.pen)|*.PEM;*.PEN|Decade ETo Penman Monteith (.pec)|*.PEC|Daily ETo Penman Monteith (*.ped)|*.PED|Monthly measured ETo (*.pmm)|*.PMM|Decade measured ETo (*.pmc)|*.PMC|Daily measured ETo (*.pmd)|*.PMD|All ETo files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</source>
        <comment>SesClimateFilter</comment>
        <translation>ETo Penman Monteith mensuelle (*.pem,*.pen)|*.PEM;*.PEN|ETo Penman Monteith décadaire (.pec)|*.PEC|ETo Penman Monteith journalière (*.ped)|*.PED|ETo mesurée mensuelle (*.pmm)|*.PMM|ETo mesurée décadaire (*.pmc)|*.PMC|ETo mesurée journalière (*.pmd)|*.PMD|Tous les fichiers ETo|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</translation>
    </message>
    <message>
        <source>Monthly rain (*.crm,*.cli)|*.CRM;*.CLI|Decade rain (*.crc)|*.CRC|Daily rain (*.crd)|*.CRD|All rain files|*.CRM;*.CLI;*.CRC;*.CRD</source>
        <comment>SesRainFilter</comment>
        <translation>Pluie mensuelle (*.crm,*.cli)|*.CRM;*.CLI|Pluie décadaire (*.crc)|*.CRC|Pluie journalière (*.crd)|*.CRD|Tous les fichiers de pluie|*.CRM;*.CLI;*.CRC;*.CRD</translation>
    </message>
    <message>
        <source>Soil files (*.soi)|*.SOI</source>
        <comment>SesSoilFilter</comment>
        <translation>Fichiers de sol (*.soi)|*.SOI</translation>
    </message>
    <message>
        <source>Cropping pattern files (*.pat)|*.PAT</source>
        <comment>SesPatternFilter</comment>
        <translation>Fichiers d&apos;assolement (*.pat)|*.PAT</translation>
    </message>
    <message>
        <source>Crop files (*.cro)|*.CRO</source>
        <comment>SesCropFilter</comment>
        <translation>Fichiers de culture (*.cro)|*.CRO</translation>
    </message>
    <message>
        <source>Schedule files (*.sch)|*.SCH</source>
        <comment>SesScheduleFilter</comment>
        <translation>Fichiers de calendrier (*.sch)|*.SCH</translation>
    </message>
    <message>
        <source>Humidity value out of range</source>
        <comment>HumidityOutOfRange</comment>
        <translation>Valeur d&apos;humidité hors limites</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>ClimateOpenError</comment>
        <translation>Erreur à l&apos;ouverture du fichier %s<byte value="xd"/>Cause probable : le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>ClimateReadError</comment>
        <translation>Erreur de lecture des données du fichier %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>ClimateWriteError</comment>
        <translation>Erreur d&apos;écriture des données dans le fichier %s<byte value="xd"/>Causes possibles : lecteur/répertoire cible non valide ou fichier en lecture seule</translation>
    </message>
    <message>
        <source>Minimum temp should be smaller than maximum temp</source>
        <comment>MinTempSmallerThanMax</comment>
        <translation>La température minimale doit être inférieure à la température maximale</translation>
    </message>
    <message>
        <source>Min and max temperatures needed</source>
        <comment>MinMaxTempsNeeded</comment>
        <translation>Températures minimale et maximale requises</translation>
    </message>
    <message>
        <source>Values for altitude, latitude, temperatures, humidity and wind needed</source>
        <comment>SunshineEstimateNeeds</comment>
        <translation>Valeurs d&apos;altitude, de latitude, de température, d&apos;humidité et de vent requises</translation>
    </message>
    <message>
        <source>The radiation of %s is outside what the sunshine can give (0.25 to 0.75 times the extraterrestrial radiation): the nearest limit was taken</source>
        <comment>RadiationLimited</comment>
        <translation>Le rayonnement de %s est hors de ce que l&apos;insolation peut donner (0,25 à 0,75 fois le rayonnement extraterrestre) : la limite la plus proche a été prise</translation>
    </message>
    <message>
        <source>Save changes to current climate/ETo data ?</source>
        <comment>SaveClimateQuestion</comment>
        <translation>Enregistrer les modifications des données climatiques/ETo actuelles ?</translation>
    </message>
    <message>
        <source>Save changes to current rain data ?</source>
        <comment>SaveRainQuestion</comment>
        <translation>Enregistrer les modifications des données de pluie actuelles ?</translation>
    </message>
    <message>
        <source>Save changes to current crop data ?</source>
        <comment>SaveCropQuestion</comment>
        <translation>Enregistrer les modifications des données de culture actuelles ?</translation>
    </message>
    <message>
        <source>Save changes to current soil data ? </source>
        <comment>SaveSoilQuestion</comment>
        <translation>Enregistrer les modifications des données de sol actuelles ? </translation>
    </message>
    <message>
        <source>Daily ETo Penman-Monteith</source>
        <comment>KindDailyEToPM</comment>
        <translation>ETo Penman-Monteith journalière</translation>
    </message>
    <message>
        <source>Decade ETo Penman-Monteith</source>
        <comment>KindDecadeEToPM</comment>
        <translation>ETo Penman-Monteith décadaire</translation>
    </message>
    <message>
        <source>Monthly ETo Penman-Monteith</source>
        <comment>KindMonthlyEToPM</comment>
        <translation>ETo Penman-Monteith mensuelle</translation>
    </message>
    <message>
        <source>Daily measured ETo</source>
        <comment>KindDailyMeasuredETo</comment>
        <translation>ETo mesurée journalière</translation>
    </message>
    <message>
        <source>Decade measured ETo</source>
        <comment>KindDecadeMeasuredETo</comment>
        <translation>ETo mesurée décadaire</translation>
    </message>
    <message>
        <source>Monthly measured ETo</source>
        <comment>KindMonthlyMeasuredETo</comment>
        <translation>ETo mesurée mensuelle</translation>
    </message>
    <message>
        <source>Import climate data...</source>
        <comment>ImportMenuItem</comment>
        <translation>Importer des données climatiques...</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)|*.CSV;*.TXT</source>
        <comment>ImportFilter</comment>
        <translation>Fichiers CSV (*.csv *.txt)|*.CSV;*.TXT</translation>
    </message>
    <message>
        <source>Import climate data</source>
        <comment>ImportCaption</comment>
        <translation>Importer des données climatiques</translation>
    </message>
    <message>
        <source> Columns of the file </source>
        <comment>ImportColumnsBox</comment>
        <translation> Colonnes du fichier </translation>
    </message>
    <message>
        <source> First rows of the file </source>
        <comment>ImportPreviewBox</comment>
        <translation> Premières lignes du fichier </translation>
    </message>
    <message>
        <source> Station </source>
        <comment>ImportStationBox</comment>
        <translation> Station </translation>
    </message>
    <message>
        <source>Column</source>
        <comment>ImportHeadColumn</comment>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Quantity</source>
        <comment>ImportHeadQuantity</comment>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>ImportHeadUnit</comment>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>ImportLine</comment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>(ignore)</source>
        <comment>ImportIgnore</comment>
        <translation>(ignorer)</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <comment>ImportTMin</comment>
        <translation>Température minimale</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <comment>ImportTMax</comment>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>Mean temperature</source>
        <comment>ImportTMean</comment>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>ImportWind</comment>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <comment>ImportSunshine</comment>
        <translation>Insolation</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>ImportNothingImported</comment>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file holds no header row</source>
        <comment>ImportNoHeader</comment>
        <translation>Le fichier ne contient pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>The file holds no data rows</source>
        <comment>ImportNoRows</comment>
        <translation>Le fichier ne contient pas de lignes de données</translation>
    </message>
    <message>
        <source>Line %s: a quoted value is not closed</source>
        <comment>ImportOpenQuote</comment>
        <translation>Ligne %s : une valeur entre guillemets n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>Line %s holds %s values, but the header row names %s columns</source>
        <comment>ImportTooManyValues</comment>
        <translation>La ligne %s contient %s valeurs, mais la ligne d&apos;en-tête nomme %s colonnes</translation>
    </message>
    <message>
        <source>No column holds climate data: give a column the minimum, maximum or mean temperature, the humidity, the wind speed or the sunshine</source>
        <comment>ImportNoClimateColumn</comment>
        <translation>Aucune colonne ne contient de données climatiques : attribuez à une colonne la température minimale, maximale ou moyenne, l&apos;humidité, la vitesse du vent ou l&apos;insolation</translation>
    </message>
    <message>
        <source>%s is given by two columns: &quot;%s&quot; and &quot;%s&quot;</source>
        <comment>ImportColumnTwice</comment>
        <translation>%s figure dans deux colonnes : &quot;%s&quot; et &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Give either the minimum and maximum temperatures or the mean temperature, not both</source>
        <comment>ImportBothTemperatures</comment>
        <translation>Donnez soit les températures minimale et maximale, soit la température moyenne, mais pas les deux</translation>
    </message>
    <message>
        <source>Column &quot;%s&quot;: %s cannot be given in %s</source>
        <comment>ImportWrongUnit</comment>
        <translation>Colonne &quot;%s&quot; : impossible de donner %s en %s</translation>
    </message>
    <message>
        <source>A date column cannot be combined with a month or day column</source>
        <comment>ImportPeriodColumns</comment>
        <translation>Une colonne de date ne peut pas être combinée avec une colonne de mois ou de jour</translation>
    </message>
    <message>
        <source>The file holds %s data rows: give 12 rows (January to December) or 365 rows (1 January to 31 December), or a column with the month, the day or the date</source>
        <comment>ImportRowCount</comment>
        <translation>Le fichier contient %s lignes de données : donnez 12 lignes (janvier à décembre) ou 365 lignes (1er janvier au 31 décembre), ou une colonne indiquant le mois, le jour ou la date</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a number</source>
        <comment>ImportNotANumber</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : &quot;%s&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: %s is out of range (%s to %s)</source>
        <comment>ImportOutOfRange</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : %s est hors limites (%s à %s)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a month (1 to 12 or a month name)</source>
        <comment>ImportBadMonth</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : &quot;%s&quot; n&apos;est pas un mois (1 à 12 ou un nom de mois)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a day of the month</source>
        <comment>ImportBadDay</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : &quot;%s&quot; n&apos;est pas un jour du mois</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a day of the year (1 to 365)</source>
        <comment>ImportBadDayOfYear</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : &quot;%s&quot; n&apos;est pas un jour de l&apos;année (1 à 365)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: &quot;%s&quot; is not a date (dd/mm, dd/mm/yyyy or yyyy-mm-dd; for monthly data mm/yyyy or yyyy-mm)</source>
        <comment>ImportBadDate</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : &quot;%s&quot; n&apos;est pas une date (jj/mm, jj/mm/aaaa ou aaaa-mm-jj ; pour des données mensuelles mm/aaaa ou aaaa-mm)</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: 29 February is not a day of the calendar, which has 365 days</source>
        <comment>ImportLeapDay</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : le 29 février n&apos;existe pas dans le calendrier, qui compte 365 jours</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: the period of the row is missing</source>
        <comment>ImportNoPeriod</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : la période de la ligne manque</translation>
    </message>
    <message>
        <source>Line %s: %s is given again (first on line %s)</source>
        <comment>ImportPeriodTwice</comment>
        <translation>Ligne %s : %s est donné une seconde fois (la première fois à la ligne %s)</translation>
    </message>
    <message>
        <source>Line %s: the minimum temperature should be smaller than the maximum temperature</source>
        <comment>ImportMinNotBelowMax</comment>
        <translation>Ligne %s : la température minimale doit être inférieure à la température maximale</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: the vapour pressure is above the saturation vapour pressure of the row&apos;s temperatures</source>
        <comment>ImportHumidityTooHigh</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : la pression de vapeur dépasse la pression de vapeur saturante aux températures de la ligne</translation>
    </message>
    <message>
        <source>Line %s, column &quot;%s&quot;: converting the humidity from %s to %s needs the temperatures of the row</source>
        <comment>ImportHumidityNeedsTemperature</comment>
        <translation>Ligne %s, colonne &quot;%s&quot; : la conversion de l&apos;humidité de %s en %s exige les températures de la ligne</translation>
    </message>
    <message>
        <source>Converting the sunshine from %s to %s needs the latitude of the station</source>
        <comment>ImportSunshineNeedsLatitude</comment>
        <translation>La conversion de l&apos;insolation de %s en %s exige la latitude de la station</translation>
    </message>
    <message>
        <source>%s: value out of range</source>
        <comment>ImportStationOutOfRange</comment>
        <translation>%s : valeur hors limites</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>RainErrorOpeningFile</comment>
        <translation>Erreur à l&apos;ouverture du fichier %s<byte value="xd"/>Cause probable : le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>RainErrorReadingFile</comment>
        <translation>Erreur de lecture des données du fichier %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>RainErrorWritingFile</comment>
        <translation>Erreur d&apos;écriture des données dans le fichier %s<byte value="xd"/>Causes possibles : lecteur/répertoire cible non valide ou fichier en lecture seule</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>CropSoilOpenError</comment>
        <translation>Erreur à l&apos;ouverture du fichier %s<byte value="xd"/>Cause probable : le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>CropSoilReadError</comment>
        <translation>Erreur de lecture des données du fichier %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>CropSoilWriteError</comment>
        <translation>Erreur d&apos;écriture des données dans le fichier %s<byte value="xd"/>Causes possibles : lecteur/répertoire cible non valide ou fichier en lecture seule</translation>
    </message>
    <message>
        <source>File does not contain cropheight<byte value="xd"/>Edit cropheight or calculate CWR without Kc corrections</source>
        <comment>NoCropHeight</comment>
        <translation>Le fichier ne contient pas la hauteur de la culture<byte value="xd"/>Saisissez la hauteur de la culture ou calculez les besoins en eau des cultures sans correction du Kc</translation>
    </message>
    <message>
        <source>Error reading rice data from file %s<byte value="xd"/>Probable cause: this is a rice file of a no longer supported format</source>
        <comment>OldRiceFormat</comment>
        <translation>Erreur de lecture des données de riz du fichier %s<byte value="xd"/>Cause probable : fichier de riz dans un format qui n&apos;est plus pris en charge</translation>
    </message>
    <message>
        <source>Incomplete crop or soil data cannot be saved</source>
        <comment>IncompleteCropSoil</comment>
        <translation>Des données de culture ou de sol incomplètes ne peuvent pas être enregistrées</translation>
    </message>
    <message>
        <source>%s data %sare not OK<byte value="xd"/>Calculation of irrigation schedule not possible</source>
        <comment>CwrDataNotOkSchedule</comment>
        <translation>Données %s %snon valables<byte value="xd"/>Calcul du calendrier d&apos;irrigation impossible</translation>
    </message>
    <message>
        <source>%s data %sare not OK<byte value="xd"/>Calculation of crop water requirement not possible</source>
        <comment>CwrDataNotOkCwr</comment>
        <translation>Données %s %snon valables<byte value="xd"/>Calcul des besoins en eau des cultures impossible</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>CwrDataETo</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>CwrDataRain</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Dry crop</source>
        <comment>CwrDataDryCrop</comment>
        <translation>Culture sèche</translation>
    </message>
    <message>
        <source>Rice</source>
        <comment>CwrDataRice</comment>
        <translation>Riz</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>CwrDataSoil</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Nurs</source>
        <comment>CwrStageNurs</comment>
        <translation>Pépi</translation>
    </message>
    <message>
        <source>LandPrep</source>
        <comment>CwrStageLandPrep</comment>
        <translation>PrépSol</translation>
    </message>
    <message>
        <source>Nurs/LPr</source>
        <comment>CwrStageNursLPr</comment>
        <translation>Pépi/PSol</translation>
    </message>
    <message>
        <source>Init</source>
        <comment>CwrStageInit</comment>
        <translation>Init</translation>
    </message>
    <message>
        <source>Deve</source>
        <comment>CwrStageDeve</comment>
        <translation>Dév</translation>
    </message>
    <message>
        <source>Mid</source>
        <comment>CwrStageMid</comment>
        <translation>Mi-s</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>CwrStageLate</comment>
        <translation>Arr-s</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>SchedTiming1</comment>
        <translation>Irriguer à des intervalles définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigate at critical depletion</source>
        <comment>SchedTiming2</comment>
        <translation>Irriguer à l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate below or above critical depletion</source>
        <comment>SchedTiming3</comment>
        <translation>Irriguer en dessous ou au-dessus de l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>SchedTiming4</comment>
        <translation>Irriguer à intervalle fixe par phase</translation>
    </message>
    <message>
        <source>Irrigate at fixed depletion</source>
        <comment>SchedTiming5</comment>
        <translation>Irriguer à épuisement fixe</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>SchedTiming6</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc par phase</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>SchedTiming7</comment>
        <translation>Irriguer à une réduction donnée du rendement</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>SchedTiming8</comment>
        <translation>Pas d&apos;irrigation (culture pluviale)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>SchedAppl1</comment>
        <translation>Dose d&apos;irrigation définie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill soil to field capacity</source>
        <comment>SchedAppl2</comment>
        <translation>Ramener le sol à la capacité au champ</translation>
    </message>
    <message>
        <source>Refill soil below / above field capacity</source>
        <comment>SchedAppl3</comment>
        <translation>Ramener le sol en dessous / au-dessus de la capacité au champ</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>SchedAppl4</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>SchedDescTiming1</comment>
        <translation>Irriguer à des intervalles définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigate at 100 % depletion</source>
        <comment>SchedDescTiming2</comment>
        <translation>Irriguer à 100 % d&apos;épuisement</translation>
    </message>
    <message>
        <source>Irrigate at %s %s depletion</source>
        <comment>SchedDescTiming3</comment>
        <translation>Irriguer à %s %s d&apos;épuisement</translation>
    </message>
    <message>
        <source>Irrigate at fixed intervals per stage</source>
        <comment>SchedDescTiming4</comment>
        <translation>Irriguer à intervalles fixes par phase</translation>
    </message>
    <message>
        <source>Intervals in days: Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>SchedDescTiming4Detail</comment>
        <translation>Intervalles en jours : init. %s, dév. %s, mi-saison %s, arr.-saison %s</translation>
    </message>
    <message>
        <source>Irrigate at %s mm depletion</source>
        <comment>SchedDescTiming5</comment>
        <translation>Irriguer à %s mm d&apos;épuisement</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>SchedDescTiming6</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc par phase</translation>
    </message>
    <message>
        <source>Reduction per stage in %s : Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>SchedDescTiming6Detail</comment>
        <translation>Réduction par phase en %s : init. %s, dév. %s, mi-saison %s, arr.-saison %s</translation>
    </message>
    <message>
        <source>Irrigate at %s %s yield reduction</source>
        <comment>SchedDescTiming7</comment>
        <translation>Irriguer à %s %s de réduction du rendement</translation>
    </message>
    <message>
        <source>No predefined irrigation </source>
        <comment>SchedDescTiming8</comment>
        <translation>Pas d&apos;irrigation prédéfinie </translation>
    </message>
    <message>
        <source>User defined application depths</source>
        <comment>SchedDescAppl1</comment>
        <translation>Doses d&apos;irrigation définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill to %s %s of field capacity</source>
        <comment>SchedDescApplRefill</comment>
        <translation>Ramener à %s %s de la capacité au champ</translation>
    </message>
    <message>
        <source>Fixed application depth of %s mm</source>
        <comment>SchedDescAppl4</comment>
        <translation>Dose d&apos;irrigation fixe de %s mm</translation>
    </message>
    <message>
        <source>TIMING AND APPLICATION ADJUSTED BY USER</source>
        <comment>SchedAdjustedByUser</comment>
        <translation>DÉCLENCHEMENT ET DOSE AJUSTÉS PAR L&apos;UTILISATEUR</translation>
    </message>
    <message>
        <source> (adjusted by user)</source>
        <comment>SchedAdjustedSuffix</comment>
        <translation> (ajusté par l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>First undo user adjustments before changing scheduling options</source>
        <comment>SchedUndoAdjustmentsFirst</comment>
        <translation>Annulez d&apos;abord les ajustements de l&apos;utilisateur avant de modifier les options de programmation</translation>
    </message>
    <message>
        <source>Save user adjusted irrigation schedule ?</source>
        <comment>SchedSaveQuestion</comment>
        <translation>Enregistrer le calendrier d&apos;irrigation ajusté par l&apos;utilisateur ?</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <comment>SchedInvalidEntry</comment>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Error; please report!!</source>
        <comment>SchedAdjustFailed</comment>
        <translation>Erreur ; veuillez la signaler !!</translation>
    </message>
    <message>
        <source>The schedule holds 370 irrigations, the most it can hold<byte value="xd"/>Remove an irrigation before adding another</source>
        <comment>SchedListFull</comment>
        <translation>Le calendrier contient 370 irrigations, le maximum possible<byte value="xd"/>Supprimez une irrigation avant d&apos;en ajouter une autre</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>SchedFileOpenError</comment>
        <translation>Erreur à l&apos;ouverture du fichier %s<byte value="xd"/>Cause probable : le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>SchedFileReadError</comment>
        <translation>Erreur de lecture des données du fichier %s</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>SchedFileWriteError</comment>
        <translation>Erreur d&apos;écriture des données dans le fichier %s<byte value="xd"/>Causes possibles : lecteur/répertoire cible non valide ou fichier en lecture seule</translation>
    </message>
    <message>
        <source>No user timing set. No calculations possible</source>
        <comment>RiceNoUserTiming</comment>
        <translation>Aucun déclenchement défini par l&apos;utilisateur. Aucun calcul possible</translation>
    </message>
    <message>
        <source>No user application set. No calculations possible</source>
        <comment>RiceNoUserApplication</comment>
        <translation>Aucune dose définie par l&apos;utilisateur. Aucun calcul possible</translation>
    </message>
    <message>
        <source>Error in ETc calc: deplSAT &gt; potRootSAT while deplTAM still zero</source>
        <comment>RiceEtcChoiceError</comment>
        <translation>Erreur dans le calcul de l&apos;ETc : deplSAT &gt; potRootSAT alors que deplTAM est encore nul</translation>
    </message>
    <message>
        <source>Error? depletion of puddle &gt; potential depletion puddle</source>
        <comment>RicePuddleDeplError</comment>
        <translation>Erreur ? épuisement de la boue &gt; épuisement potentiel de la boue</translation>
    </message>
    <message>
        <source>Error?? Depletion SAT &gt; Potential SAT</source>
        <comment>RiceSatDeplError</comment>
        <translation>Erreur ?? Épuisement SAT &gt; SAT potentielle</translation>
    </message>
    <message>
        <source>Error??: depletion root SM &gt; potential root SM</source>
        <comment>RiceRootDeplError</comment>
        <translation>Erreur ?? : épuisement HS racinaire &gt; HS racinaire potentielle</translation>
    </message>
    <message>
        <source>Current scheduling settings causes puddle to break during land preparation</source>
        <comment>RicePuddleBreaks</comment>
        <translation>Les paramètres actuels de programmation provoquent la rupture de la couche de boue pendant la préparation du sol</translation>
    </message>
    <message>
        <source>Error opening file %s<byte value="xd"/>Probable cause: file does not exist</source>
        <comment>PatOpenError</comment>
        <translation>Erreur à l&apos;ouverture du fichier %s<byte value="xd"/>Cause probable : le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Error reading data from file %s</source>
        <comment>PatReadError</comment>
        <translation>Erreur de lecture des données du fichier %s</translation>
    </message>
    <message>
        <source>Error in cropping pattern while reading data from file %s<byte value="xd"/>Probable cause: this file does not exist in default directory</source>
        <comment>PatCropFileError</comment>
        <translation>Erreur dans l&apos;assolement lors de la lecture des données du fichier %s<byte value="xd"/>Cause probable : ce fichier n&apos;existe pas dans le répertoire par défaut</translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>PatWriteError</comment>
        <translation>Erreur d&apos;écriture des données dans le fichier %s<byte value="xd"/>Causes possibles : lecteur/répertoire cible non valide ou fichier en lecture seule</translation>
    </message>
    <message>
        <source>Error in cropping pattern<byte value="xd"/>Data cannot be saved</source>
        <comment>PatCannotSave</comment>
        <translation>Erreur dans l&apos;assolement<byte value="xd"/>Les données ne peuvent pas être enregistrées</translation>
    </message>
    <message>
        <source>Total area on %s is more than 100 percent</source>
        <comment>PatAreaTooLarge</comment>
        <translation>La superficie totale au %s dépasse 100 pour cent</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <comment>PatInvalidFilename</comment>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Save changes to current cropping pattern ? </source>
        <comment>PatSaveChanges</comment>
        <translation>Enregistrer les modifications de l&apos;assolement actuel ? </translation>
    </message>
    <message>
        <source>Error in cropping pattern<byte value="xd"/>Calculation of scheme supply not possible</source>
        <comment>SchemeCountError</comment>
        <translation>Erreur dans l&apos;assolement<byte value="xd"/>Calcul de l&apos;approvisionnement du périmètre impossible</translation>
    </message>
    <message>
        <source> Calculating scheme supply.....</source>
        <comment>SchemeCalculating</comment>
        <translation> Calcul de l&apos;approvisionnement du périmètre.....</translation>
    </message>
    <message>
        <source>Scheme Supply</source>
        <comment>SchemeCaption</comment>
        <translation>Approvisionnement du périmètre</translation>
    </message>
    <message>
        <source>Precipitation deficit</source>
        <comment>SchemePrecipDeficit</comment>
        <translation>Déficit pluviométrique</translation>
    </message>
    <message>
        <source>Net scheme irr.req.</source>
        <comment>SchemeNetRequirement</comment>
        <translation>Bes. irr. nets périm.</translation>
    </message>
    <message>
        <source>Irrigated area</source>
        <comment>SchemeIrrigatedArea</comment>
        <translation>Superficie irriguée</translation>
    </message>
    <message>
        <source>(% of total area)</source>
        <comment>SchemePercentOfTotal</comment>
        <translation>(% de la superficie totale)</translation>
    </message>
    <message>
        <source>Irr.req. for actual area</source>
        <comment>SchemeActualArea</comment>
        <translation>Bes. irr. superf. réelle</translation>
    </message>
    <message>
        <source>(l/s/ha)</source>
        <comment>SchemeLSHUnit</comment>
        <translation>(l/s/ha)</translation>
    </message>
    <message>
        <source>ETo station</source>
        <comment>SchemeEToStation</comment>
        <translation>Station ETo</translation>
    </message>
    <message>
        <source>Rain station</source>
        <comment>SchemeRainStation</comment>
        <translation>Station pluie</translation>
    </message>
    <message>
        <source>File: </source>
        <comment>OutFile</comment>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source> data</source>
        <comment>OutDataSuffix</comment>
        <translation> (données)</translation>
    </message>
    <message>
        <source>Daily ETo Penman-Monteith</source>
        <comment>OutKindDayPM</comment>
        <translation>ETo Penman-Monteith journalière</translation>
    </message>
    <message>
        <source>Decade ETo Penman-Monteith</source>
        <comment>OutKindDecadePM</comment>
        <translation>ETo Penman-Monteith décadaire</translation>
    </message>
    <message>
        <source>Monthly ETo Penman-Monteith</source>
        <comment>OutKindMonthPM</comment>
        <translation>ETo Penman-Monteith mensuelle</translation>
    </message>
    <message>
        <source>Daily measured ETo</source>
        <comment>OutKindDayMeasured</comment>
        <translation>ETo mesurée journalière</translation>
    </message>
    <message>
        <source>Decade measured ETo</source>
        <comment>OutKindDecadeMeasured</comment>
        <translation>ETo mesurée décadaire</translation>
    </message>
    <message>
        <source>Monthly measured ETo</source>
        <comment>OutKindMonthMeasured</comment>
        <translation>ETo mesurée mensuelle</translation>
    </message>
    <message>
        <source>Min Temp</source>
        <comment>OutMinTemp</comment>
        <translation>Temp min</translation>
    </message>
    <message>
        <source>Max Temp</source>
        <comment>OutMaxTemp</comment>
        <translation>Temp max</translation>
    </message>
    <message>
        <source>Avg Temp</source>
        <comment>OutAvgTemp</comment>
        <translation>Temp moy</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>OutHumidity</comment>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>OutWind</comment>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>OutSun</comment>
        <translation>Insol</translation>
    </message>
    <message>
        <source>Rad</source>
        <comment>OutRad</comment>
        <translation>Ray</translation>
    </message>
    <message>
        <source>Radiation</source>
        <comment>OutSunRadiation</comment>
        <translation>Rayonn.</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>OutETo</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>OutAverage</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Month/Dec</source>
        <comment>OutMonthDec</comment>
        <translation>Mois/Déc</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>OutMonth</comment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>OutDay</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>OutYear</comment>
        <translation>Année</translation>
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
        <translation>Pays</translation>
    </message>
    <message>
        <source>Station</source>
        <comment>OutStation</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>OutAltitude</comment>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>m.</source>
        <comment>OutAltitudeUnit</comment>
        <translation>m.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>OutLatitude</comment>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>OutLongitude</comment>
        <translation>Longitude</translation>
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
        <translation>Pluie mensuelle</translation>
    </message>
    <message>
        <source>Decade rain</source>
        <comment>OutKindDecadeRain</comment>
        <translation>Pluie décadaire</translation>
    </message>
    <message>
        <source>Daily rain</source>
        <comment>OutKindDayRain</comment>
        <translation>Pluie journalière</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>OutRain</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Eff rain</source>
        <comment>OutEffRainMonthly</comment>
        <translation>Pluie eff</translation>
    </message>
    <message>
        <source>Eff Rain</source>
        <comment>OutEffRain</comment>
        <translation>Pluie eff</translation>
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
        <translation>mois</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>OutTotal</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Rain</source>
        <comment>OutTotalRain</comment>
        <translation>Pluie totale</translation>
    </message>
    <message>
        <source>Total Eff Rain</source>
        <comment>OutTotalEffRain</comment>
        <translation>Pluie eff totale</translation>
    </message>
    <message>
        <source>Eff. rain method</source>
        <comment>OutEffRainMethod</comment>
        <translation>Méthode pluie eff.</translation>
    </message>
    <message>
        <source>Fixed percentage</source>
        <comment>OutMethodFixed</comment>
        <translation>Pourcentage fixe</translation>
    </message>
    <message>
        <source>KELD/NORV formula</source>
        <comment>OutMethodDependable</comment>
        <translation>Formule KELD/NORV</translation>
    </message>
    <message>
        <source>Empirical formula</source>
        <comment>OutMethodEmpirical</comment>
        <translation>Formule empirique</translation>
    </message>
    <message>
        <source>USDA S.C. Method</source>
        <comment>OutMethodUsda</comment>
        <translation>Méthode USDA S.C.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>OutMethodNone</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Effective rain is %s %s of actual rain</source>
        <comment>OutFixedText</comment>
        <translation>La pluie efficace est égale à %s %s de la pluie réelle</translation>
    </message>
    <message>
        <source>Dependable rain (KELD / NORV formula):</source>
        <comment>OutDependableText</comment>
        <translation>Pluie fiable (formule KELD / NORV) :</translation>
    </message>
    <message>
        <source>Peff = 0.6 * Pmon - 10  for Pmon &lt;= 70 mm</source>
        <comment>OutDependableMonth1</comment>
        <translation>Peff = 0.6 * Pmon - 10  pour Pmon &lt;= 70 mm</translation>
    </message>
    <message>
        <source>Peff = 0.8 * Pmon - 24  for Pmon  &gt; 70 mm</source>
        <comment>OutDependableMonth2</comment>
        <translation>Peff = 0.8 * Pmon - 24  pour Pmon  &gt; 70 mm</translation>
    </message>
    <message>
        <source>Peff = 0.6 * Pdec - 10/3  for Pdec &lt;= 70/3 mm</source>
        <comment>OutDependableDecade1</comment>
        <translation>Peff = 0.6 * Pdec - 10/3  pour Pdec &lt;= 70/3 mm</translation>
    </message>
    <message>
        <source>Peff = 0.8 * Pdec - 24/3  for Pdec  &gt; 70/3 mm</source>
        <comment>OutDependableDecade2</comment>
        <translation>Peff = 0.8 * Pdec - 24/3  pour Pdec  &gt; 70/3 mm</translation>
    </message>
    <message>
        <source>Empirical formula:</source>
        <comment>OutEmpiricalText</comment>
        <translation>Formule empirique :</translation>
    </message>
    <message>
        <source>Peff = %s * Pmon + %s    for Pmon &lt;= %s</source>
        <comment>OutEmpiricalMonth1</comment>
        <translation>Peff = %s * Pmon + %s    pour Pmon &lt;= %s</translation>
    </message>
    <message>
        <source>Peff = %s * Pmon + %s    for Pmon  &gt; %s</source>
        <comment>OutEmpiricalMonth2</comment>
        <translation>Peff = %s * Pmon + %s    pour Pmon  &gt; %s</translation>
    </message>
    <message>
        <source>Peff = %s * Pdec + %s/3  for Pmon &lt;= %s/3</source>
        <comment>OutEmpiricalDecade1</comment>
        <translation>Peff = %s * Pdec + %s/3  pour Pmon &lt;= %s/3</translation>
    </message>
    <message>
        <source>Peff = %s * Pdec + %s/3  for Pmon  &gt; %s/3</source>
        <comment>OutEmpiricalDecade2</comment>
        <translation>Peff = %s * Pdec + %s/3  pour Pmon  &gt; %s/3</translation>
    </message>
    <message>
        <source>USDA Soil Conservation Service formula:</source>
        <comment>OutUsdaText</comment>
        <translation>Formule du Soil Conservation Service de l&apos;USDA :</translation>
    </message>
    <message>
        <source>Peff = Pmon * (125 - 0.2 * Pmon) / 125  for Pmon &lt;= 250 mm</source>
        <comment>OutUsdaMonth1</comment>
        <translation>Peff = Pmon * (125 - 0.2 * Pmon) / 125  pour Pmon &lt;= 250 mm</translation>
    </message>
    <message>
        <source>Peff = 125 + 0.1 * Pmon                 for Pmon  &gt; 250 mm</source>
        <comment>OutUsdaMonth2</comment>
        <translation>Peff = 125 + 0.1 * Pmon                 pour Pmon  &gt; 250 mm</translation>
    </message>
    <message>
        <source>Peff = Pdec * (125 - 0.6 * Pdec) / 125  for Pdec &lt;= 250/3 mm</source>
        <comment>OutUsdaDecade1</comment>
        <translation>Peff = Pdec * (125 - 0.6 * Pdec) / 125  pour Pdec &lt;= 250/3 mm</translation>
    </message>
    <message>
        <source>Peff = 125 / 3 + 0.1 * Pdec             for Pdec  &gt; 250/3 mm</source>
        <comment>OutUsdaDecade2</comment>
        <translation>Peff = 125 / 3 + 0.1 * Pdec             pour Pdec  &gt; 250/3 mm</translation>
    </message>
    <message>
        <source>Rainfall not considered (effective rainfall = 0)</source>
        <comment>OutNoneText</comment>
        <translation>Pluie non prise en compte (pluie efficace = 0)</translation>
    </message>
    <message>
        <source>Crop Water Requirements</source>
        <comment>OutCwrTitle</comment>
        <translation>Besoins en eau des cultures</translation>
    </message>
    <message>
        <source>ETo station</source>
        <comment>OutEtoStation</comment>
        <translation>Station ETo</translation>
    </message>
    <message>
        <source>Rain station</source>
        <comment>OutRainStation</comment>
        <translation>Station pluie</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>OutCrop</comment>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Planting date</source>
        <comment>OutPlantingDate</comment>
        <translation>Date de plantation</translation>
    </message>
    <message>
        <source>Decade</source>
        <comment>OutDecade</comment>
        <translation>Décade</translation>
    </message>
    <message>
        <source>Stage</source>
        <comment>OutStage</comment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Kc</source>
        <comment>OutKc</comment>
        <translation>Kc</translation>
    </message>
    <message>
        <source>coeff</source>
        <comment>OutCoeff</comment>
        <translation>coeff</translation>
    </message>
    <message>
        <source>ETc</source>
        <comment>OutETc</comment>
        <translation>ETc</translation>
    </message>
    <message>
        <source>Eff rain</source>
        <comment>OutEffRainCwr</comment>
        <translation>Pluie eff</translation>
    </message>
    <message>
        <source>Irr. Req.</source>
        <comment>OutIrrReq</comment>
        <translation>Bes. irr.</translation>
    </message>
    <message>
        <source>Totals</source>
        <comment>OutTotals</comment>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Crop irrigation schedule</source>
        <comment>OutDryScheduleTitle</comment>
        <translation>Calendrier d&apos;irrigation de la culture</translation>
    </message>
    <message>
        <source>Rice irrigation schedule</source>
        <comment>OutRiceScheduleTitle</comment>
        <translation>Calendrier d&apos;irrigation du riz</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>OutSoil</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Harvest date</source>
        <comment>OutHarvestDate</comment>
        <translation>Date de récolte</translation>
    </message>
    <message>
        <source>Yield red.</source>
        <comment>OutYieldRed</comment>
        <translation>Réd. rend.</translation>
    </message>
    <message>
        <source>Crop scheduling options</source>
        <comment>OutCropSchedulingOptions</comment>
        <translation>Options de programmation des cultures</translation>
    </message>
    <message>
        <source>Timing:</source>
        <comment>OutTimingLabel</comment>
        <translation>Déclenchement :</translation>
    </message>
    <message>
        <source>Application:</source>
        <comment>OutApplicationLabel</comment>
        <translation>Dose :</translation>
    </message>
    <message>
        <source>Field eff.</source>
        <comment>OutFieldEff</comment>
        <translation>Effic. parcelle</translation>
    </message>
    <message>
        <source>TIMING AND APPLICATION ADJUSTED BY USER</source>
        <comment>OutAdjustedByUser</comment>
        <translation>DÉCLENCHEMENT ET DOSE AJUSTÉS PAR L&apos;UTILISATEUR</translation>
    </message>
    <message>
        <source> (adjusted by user)</source>
        <comment>OutAdjustedSuffix</comment>
        <translation> (ajusté par l&apos;utilisateur)</translation>
    </message>
    <message>
        <source> Table format </source>
        <comment>OutTableFormat</comment>
        <translation> Format du tableau </translation>
    </message>
    <message>
        <source>Irrigation schedule</source>
        <comment>OutIrrigationSchedule</comment>
        <translation>Calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Daily soil moisture balance</source>
        <comment>OutDailyBalance</comment>
        <translation>Bilan hydrique journalier du sol</translation>
    </message>
    <message>
        <source> Totals </source>
        <comment>OutTotalsBox</comment>
        <translation> Totaux </translation>
    </message>
    <message>
        <source> Yield reductions </source>
        <comment>OutYieldBox</comment>
        <translation> Réductions du rendement </translation>
    </message>
    <message>
        <source>Stage</source>
        <comment>OutStageHeading</comment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Season</source>
        <comment>OutSeason</comment>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Total gross irrigation</source>
        <comment>OutTotalGrossIrr</comment>
        <translation>Irrigation brute totale</translation>
    </message>
    <message>
        <source>Total net irrigation</source>
        <comment>OutTotalNetIrr</comment>
        <translation>Irrigation nette totale</translation>
    </message>
    <message>
        <source>Total irrigation losses</source>
        <comment>OutTotalIrrLosses</comment>
        <translation>Pertes d&apos;irrigation totales</translation>
    </message>
    <message>
        <source>Total percolation losses</source>
        <comment>OutTotalPercolation</comment>
        <translation>Pertes totales par percolation</translation>
    </message>
    <message>
        <source>Actual water use by crop</source>
        <comment>OutActualWaterUse</comment>
        <translation>Consommation réelle d&apos;eau de la culture</translation>
    </message>
    <message>
        <source>Potential water use by crop</source>
        <comment>OutPotentialWaterUse</comment>
        <translation>Consommation potentielle d&apos;eau de la culture</translation>
    </message>
    <message>
        <source>Efficiency irrigation schedule</source>
        <comment>OutEfficiencySchedule</comment>
        <translation>Efficience du calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Deficiency irrigation schedule</source>
        <comment>OutDeficiencySchedule</comment>
        <translation>Déficit du calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Total rainfall</source>
        <comment>OutTotalRainfall</comment>
        <translation>Pluie totale</translation>
    </message>
    <message>
        <source>Effective rainfall</source>
        <comment>OutEffectiveRainfall</comment>
        <translation>Pluie efficace</translation>
    </message>
    <message>
        <source>Total rain loss</source>
        <comment>OutTotalRainLoss</comment>
        <translation>Pertes totales de pluie</translation>
    </message>
    <message>
        <source>Moist deficit at harvest</source>
        <comment>OutMoistDeficit</comment>
        <translation>Déficit d&apos;humidité à la récolte</translation>
    </message>
    <message>
        <source>Actual irrigation requirement</source>
        <comment>OutActualIrrReq</comment>
        <translation>Besoin réel en irrigation</translation>
    </message>
    <message>
        <source>Efficiency rain</source>
        <comment>OutEfficiencyRain</comment>
        <translation>Efficience de la pluie</translation>
    </message>
    <message>
        <source>Reductions in ETc</source>
        <comment>OutReductionsETc</comment>
        <translation>Réductions de l&apos;ETc</translation>
    </message>
    <message>
        <source>Yield response factor</source>
        <comment>OutYieldResponse</comment>
        <translation>Coefficient de réponse du rendement</translation>
    </message>
    <message>
        <source>Yield reduction</source>
        <comment>OutYieldReduction</comment>
        <translation>Réduction du rendement</translation>
    </message>
    <message>
        <source>Cumulative yield reduction</source>
        <comment>OutCumulativeYieldRed</comment>
        <translation>Réduction cumulée du rendement</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>OutDate</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>OutColRain</comment>
        <translation>Pluie</translation>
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
        <translation>Épuis</translation>
    </message>
    <message>
        <source>Net Irr</source>
        <comment>OutColNetIrr</comment>
        <translation>Irr nette</translation>
    </message>
    <message>
        <source>Deficit</source>
        <comment>OutColDeficit</comment>
        <translation>Déficit</translation>
    </message>
    <message>
        <source>Loss</source>
        <comment>OutColLoss</comment>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Gr. Irr</source>
        <comment>OutColGrIrr</comment>
        <translation>Irr brute</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>OutColFlow</comment>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Puddl</source>
        <comment>OutColPuddl</comment>
        <translation>MBoue</translation>
    </message>
    <message>
        <source>Percol.</source>
        <comment>OutColPercol</comment>
        <translation>Percol.</translation>
    </message>
    <message>
        <source>Depl.SM</source>
        <comment>OutColDeplSM</comment>
        <translation>Épuis.HS</translation>
    </message>
    <message>
        <source>Net Gift</source>
        <comment>OutColNetGift</comment>
        <translation>Dose nette</translation>
    </message>
    <message>
        <source>Depl.SAT</source>
        <comment>OutColDeplSAT</comment>
        <translation>Épuis.SAT</translation>
    </message>
    <message>
        <source>fract.</source>
        <comment>OutUnitFract</comment>
        <translation>fract.</translation>
    </message>
    <message>
        <source>state</source>
        <comment>OutUnitState</comment>
        <translation>état</translation>
    </message>
    <message>
        <source>End</source>
        <comment>OutEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Init</source>
        <comment>OutStageInit</comment>
        <translation>Init</translation>
    </message>
    <message>
        <source>Dev</source>
        <comment>OutStageDev</comment>
        <translation>Dév</translation>
    </message>
    <message>
        <source>Mid</source>
        <comment>OutStageMid</comment>
        <translation>Mi-s</translation>
    </message>
    <message>
        <source>End</source>
        <comment>OutStageEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PrePu</source>
        <comment>OutStagePrePu</comment>
        <translation>PréMB</translation>
    </message>
    <message>
        <source>Puddl</source>
        <comment>OutStagePuddl</comment>
        <translation>MBoue</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OutPuddleOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Broken</source>
        <comment>OutPuddleBroken</comment>
        <translation>Rompue</translation>
    </message>
    <message>
        <source>Prep</source>
        <comment>OutPuddlePrep</comment>
        <translation>Prép</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OutTimDialog1</comment>
        <translation>Irriguer à des intervalles définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigate at critical depletion</source>
        <comment>OutTimDialog2</comment>
        <translation>Irriguer à l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate below or above critical depletion</source>
        <comment>OutTimDialog3</comment>
        <translation>Irriguer en dessous ou au-dessus de l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>OutTimDialog4</comment>
        <translation>Irriguer à intervalle fixe par phase</translation>
    </message>
    <message>
        <source>Irrigate at fixed depletion</source>
        <comment>OutTimDialog5</comment>
        <translation>Irriguer à épuisement fixe</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OutTimDialog6</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc par phase</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>OutTimDialog7</comment>
        <translation>Irriguer à une réduction donnée du rendement</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>OutTimDialog8</comment>
        <translation>Pas d&apos;irrigation (culture pluviale)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>OutAppDialog1</comment>
        <translation>Dose d&apos;irrigation définie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill soil to field capacity</source>
        <comment>OutAppDialog2</comment>
        <translation>Ramener le sol à la capacité au champ</translation>
    </message>
    <message>
        <source>Refill soil below / above field capacity</source>
        <comment>OutAppDialog3</comment>
        <translation>Ramener le sol en dessous / au-dessus de la capacité au champ</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OutAppDialog4</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OutTimText1</comment>
        <translation>Irriguer à des intervalles définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigate at 100 % depletion</source>
        <comment>OutTimText2</comment>
        <translation>Irriguer à 100 % d&apos;épuisement</translation>
    </message>
    <message>
        <source>Irrigate at %s %s depletion</source>
        <comment>OutTimText3</comment>
        <translation>Irriguer à %s %s d&apos;épuisement</translation>
    </message>
    <message>
        <source>Irrigate at fixed intervals per stage</source>
        <comment>OutTimText4</comment>
        <translation>Irriguer à intervalles fixes par phase</translation>
    </message>
    <message>
        <source>Intervals in days: Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutTimText4b</comment>
        <translation>Intervalles en jours : init. %s, dév. %s, mi-saison %s, arr.-saison %s</translation>
    </message>
    <message>
        <source>Irrigate at %s mm depletion</source>
        <comment>OutTimText5</comment>
        <translation>Irriguer à %s mm d&apos;épuisement</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OutTimText6</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc par phase</translation>
    </message>
    <message>
        <source>Reduction per stage in %s : Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutTimText6b</comment>
        <translation>Réduction par phase en %s : init. %s, dév. %s, mi-saison %s, arr.-saison %s</translation>
    </message>
    <message>
        <source>Irrigate at %s %s yield reduction</source>
        <comment>OutTimText7</comment>
        <translation>Irriguer à %s %s de réduction du rendement</translation>
    </message>
    <message>
        <source>No predefined irrigation </source>
        <comment>OutTimText8</comment>
        <translation>Pas d&apos;irrigation prédéfinie </translation>
    </message>
    <message>
        <source>User defined application depths</source>
        <comment>OutAppText1</comment>
        <translation>Doses d&apos;irrigation définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill to %s %s of field capacity</source>
        <comment>OutAppText2</comment>
        <translation>Ramener à %s %s de la capacité au champ</translation>
    </message>
    <message>
        <source>Fixed application depth of %s mm</source>
        <comment>OutAppText4</comment>
        <translation>Dose d&apos;irrigation fixe de %s mm</translation>
    </message>
    <message>
        <source>Rice scheduling options</source>
        <comment>OutRiceSchedulingOptions</comment>
        <translation>Options de programmation du riz</translation>
    </message>
    <message>
        <source>Pre puddling</source>
        <comment>OutPrePuddling</comment>
        <translation>Pré-mise en boue</translation>
    </message>
    <message>
        <source>Soaking depth on day 1</source>
        <comment>OutSoakingDepth</comment>
        <translation>Lame d&apos;imbibition au jour 1</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>OutTiming</comment>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>OutApplication</comment>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Puddling</source>
        <comment>OutPuddling</comment>
        <translation>Mise en boue</translation>
    </message>
    <message>
        <source>Growth stages</source>
        <comment>OutGrowthStages</comment>
        <translation>Phases de croissance</translation>
    </message>
    <message>
        <source>Field efficiency</source>
        <comment>OutFieldEfficiency</comment>
        <translation>Efficience à la parcelle</translation>
    </message>
    <message>
        <source>Table format</source>
        <comment>OutTableFormatPlain</comment>
        <translation>Format du tableau</translation>
    </message>
    <message>
        <source>Totals</source>
        <comment>OutTotalsPlain</comment>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Yield reductions</source>
        <comment>OutYieldReductionsPlain</comment>
        <translation>Réductions du rendement</translation>
    </message>
    <message>
        <source>Irrigate at %s %s desaturation</source>
        <comment>OutRiceDesat</comment>
        <translation>Irriguer à %s %s de désaturation</translation>
    </message>
    <message>
        <source>Irrigate at %s %s depletion of Field Capacity</source>
        <comment>OutRiceDeplFC</comment>
        <translation>Irriguer à %s %s d&apos;épuisement de la capacité au champ</translation>
    </message>
    <message>
        <source>Fixed irrigation depth of %s mm</source>
        <comment>OutRiceFixedDepth</comment>
        <translation>Dose d&apos;irrigation fixe de %s mm</translation>
    </message>
    <message>
        <source>Refill soil moisture content to %s %s saturation</source>
        <comment>OutRiceRefillSat</comment>
        <translation>Ramener l&apos;humidité du sol à %s %s de la saturation</translation>
    </message>
    <message>
        <source>Irrigate at %s mm waterdepth</source>
        <comment>OutRiceWaterDepth</comment>
        <translation>Irriguer à %s mm de lame d&apos;eau</translation>
    </message>
    <message>
        <source>Refill waterdepth to %s mm</source>
        <comment>OutRiceRefillWD</comment>
        <translation>Ramener la lame d&apos;eau à %s mm</translation>
    </message>
    <message>
        <source>Irrigate at %s %s critical depletion</source>
        <comment>OutRiceCritDepl</comment>
        <translation>Irriguer à %s %s de l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate at fixed WD/desat/depl per stage</source>
        <comment>OutRiceFixedPerStage</comment>
        <translation>Irriguer à lame/désat./épuis. fixe par phase</translation>
    </message>
    <message>
        <source>Irrigate at fixed intervals per stage</source>
        <comment>OutRiceIntervals</comment>
        <translation>Irriguer à intervalles fixes par phase</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OutRiceEtcRed</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc par phase</translation>
    </message>
    <message>
        <source>Irrigate at %s %s yield reduction</source>
        <comment>OutRiceYieldRed</comment>
        <translation>Irriguer à %s %s de réduction du rendement</translation>
    </message>
    <message>
        <source>Initial stage:          %s %s</source>
        <comment>OutRiceStageInit</comment>
        <translation>Phase initiale :        %s %s</translation>
    </message>
    <message>
        <source>Development stage:      %s %s</source>
        <comment>OutRiceStageDev</comment>
        <translation>Développement :         %s %s</translation>
    </message>
    <message>
        <source>Mid season:             %s %s</source>
        <comment>OutRiceStageMid</comment>
        <translation>Mi-saison :             %s %s</translation>
    </message>
    <message>
        <source>Late season:            %s %s</source>
        <comment>OutRiceStageLate</comment>
        <translation>Arrière-saison :        %s %s</translation>
    </message>
    <message>
        <source>Intervals in days: Land Prep %s, Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutRiceIntervalsLine</comment>
        <translation>Intervalles en jours : prép. sol %s, init. %s, dév. %s, mi-saison %s, arr.-saison %s</translation>
    </message>
    <message>
        <source>Reduction per stage in %s: Land Prep %s, Init %s, Dev %s, Mid %s, Late %s</source>
        <comment>OutRiceEtcRedLine</comment>
        <translation>Réduction par phase en %s : prép. sol %s, init. %s, dév. %s, mi-saison %s, arr.-saison %s</translation>
    </message>
    <message>
        <source>User defined application depths</source>
        <comment>OutRiceUserDepths</comment>
        <translation>Doses d&apos;irrigation définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill soil moisture content to %s %s of field capacity</source>
        <comment>OutRiceRefillFC</comment>
        <translation>Ramener l&apos;humidité du sol à %s %s de la capacité au champ</translation>
    </message>
    <message>
        <source>Refill to fixed WD/desat/depl per stage</source>
        <comment>OutRiceRefillPerStage</comment>
        <translation>Ramener à lame/désat./épuis. fixe par phase</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>OutKindMmWD</comment>
        <translation>mm lame</translation>
    </message>
    <message>
        <source>% desat.</source>
        <comment>OutKindDesat</comment>
        <translation>% désat.</translation>
    </message>
    <message>
        <source>% crit.depl.</source>
        <comment>OutKindCritDepl</comment>
        <translation>% épuis.crit.</translation>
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
        <translation>Approvisionnement du périmètre</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>OutCroppingPattern</comment>
        <translation>Assolement</translation>
    </message>
    <message>
        <source>Precipitation deficit</source>
        <comment>OutPrecipitationDeficit</comment>
        <translation>Déficit pluviométrique</translation>
    </message>
    <message>
        <source>Net scheme irr.req.</source>
        <comment>OutNetSchemeIrrReq</comment>
        <translation>Bes. irr. nets périm.</translation>
    </message>
    <message>
        <source>Irrigated area</source>
        <comment>OutIrrigatedArea</comment>
        <translation>Superficie irriguée</translation>
    </message>
    <message>
        <source>(% of total area)</source>
        <comment>OutPercentOfArea</comment>
        <translation>(% de la superficie totale)</translation>
    </message>
    <message>
        <source>Irr.req. for actual area</source>
        <comment>OutIrrReqActualArea</comment>
        <translation>Bes. irr. superf. réelle</translation>
    </message>
    <message>
        <source>(l/s/ha)</source>
        <comment>OutLSH</comment>
        <translation>(l/s/ha)</translation>
    </message>
    <message>
        <source>Page </source>
        <comment>OutPage</comment>
        <translation>Page </translation>
    </message>
    <message>
        <source>Error writing data to file %s<byte value="xd"/>Possible causes: invalid target drive/dir or file is read-only</source>
        <comment>OutReportWriteError</comment>
        <translation>Erreur d&apos;écriture des données dans le fichier %s<byte value="xd"/>Causes possibles : lecteur/répertoire cible non valide ou fichier en lecture seule</translation>
    </message>
    <message>
        <source>usage: veskaro-cli eto|rain|cwr|schedule|scheme|library|batch|sweep ... [--format text|csv|json]; veskaro-cli --help shows every option</source>
        <comment>CliUsage</comment>
        <translation>usage : veskaro-cli eto|rain|cwr|schedule|scheme|library|batch|sweep ... [--format text|csv|json] ; veskaro-cli --help affiche toutes les options</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>CliUnknownCommand</comment>
        <translation>commande inconnue : %s</translation>
    </message>
    <message>
        <source>no command given</source>
        <comment>CliNoCommand</comment>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>CliUnknownOption</comment>
        <translation>option inconnue : %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>CliMissingValue</comment>
        <translation>l&apos;option %s exige une valeur</translation>
    </message>
    <message>
        <source>option %s is given twice</source>
        <comment>CliRepeatedOption</comment>
        <translation>l&apos;option %s est donnée deux fois</translation>
    </message>
    <message>
        <source>option %s does not apply to the command %s</source>
        <comment>CliOptionNotForCommand</comment>
        <translation>l&apos;option %s ne s&apos;applique pas à la commande %s</translation>
    </message>
    <message>
        <source>--format must be text, csv or json, not %s</source>
        <comment>CliBadFormat</comment>
        <translation>--format doit valoir text, csv ou json, et non %s</translation>
    </message>
    <message>
        <source>--table must be irrigation or daily, not %s</source>
        <comment>CliBadTable</comment>
        <translation>--table doit valoir irrigation ou daily, et non %s</translation>
    </message>
    <message>
        <source>--planting %s is not a valid day/month (dd/mm)</source>
        <comment>CliBadPlanting</comment>
        <translation>--planting %s n&apos;est pas un jour/mois valide (jj/mm)</translation>
    </message>
    <message>
        <source>--session cannot be combined with --climate, --rain, --crop, --soil, --pattern or --planting</source>
        <comment>CliSessionConflict</comment>
        <translation>--session ne peut pas être combiné avec --climate, --rain, --crop, --soil, --pattern ou --planting</translation>
    </message>
    <message>
        <source>the command %s needs %s (or --session)</source>
        <comment>CliMissingOption</comment>
        <translation>la commande %s exige %s (ou --session)</translation>
    </message>
    <message>
        <source>the command %s needs one file</source>
        <comment>CliNeedsFile</comment>
        <translation>la commande %s exige un fichier</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>CliExtraArgument</comment>
        <translation>argument inattendu : %s</translation>
    </message>
    <message>
        <source>line %s: &quot;%s&quot;</source>
        <comment>CliFileLine</comment>
        <translation>ligne %s : &quot;%s&quot;</translation>
    </message>
    <message>
        <source>line %s: &quot;%s&quot;, %s</source>
        <comment>CliFileLineReason</comment>
        <translation>ligne %s : &quot;%s&quot;, %s</translation>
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
        <translation>VESKARO - Session : </translation>
    </message>
    <message>
        <source>Error</source>
        <comment>GuiError</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This will save the current settings for options and file locations</source>
        <comment>GuiSaveDefaultConfirm</comment>
        <translation>Les paramètres actuels des options et des emplacements de fichiers vont être enregistrés</translation>
    </message>
    <message>
        <source>This will load default settings for options and file locations</source>
        <comment>GuiLoadDefaultConfirm</comment>
        <translation>Les paramètres par défaut des options et des emplacements de fichiers vont être chargés</translation>
    </message>
    <message>
        <source>No help file available for current language</source>
        <comment>GuiNoHelpFile</comment>
        <translation>Aucun fichier d&apos;aide disponible pour la langue actuelle</translation>
    </message>
    <message>
        <source> New   </source>
        <comment>GuiToolNew</comment>
        <translation> Nouveau   </translation>
    </message>
    <message>
        <source> Open </source>
        <comment>GuiToolOpen</comment>
        <translation> Ouvrir </translation>
    </message>
    <message>
        <source>  Save  </source>
        <comment>GuiToolSave</comment>
        <translation>  Enregistrer  </translation>
    </message>
    <message>
        <source>  Close  </source>
        <comment>GuiToolClose</comment>
        <translation>  Fermer  </translation>
    </message>
    <message>
        <source>  Print  </source>
        <comment>GuiToolPrint</comment>
        <translation>  Imprimer  </translation>
    </message>
    <message>
        <source> Chart </source>
        <comment>GuiToolChart</comment>
        <translation> Graphique </translation>
    </message>
    <message>
        <source>Options</source>
        <comment>GuiToolOptions</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Estimate   F6</source>
        <comment>GuiToolEstimate</comment>
        <translation>Estimer   F6</translation>
    </message>
    <message>
        <source>Climate/ETo</source>
        <comment>GuiModClimate</comment>
        <translation>Climat/ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>GuiModRain</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>GuiModCrop</comment>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>GuiModSoil</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>CWR</source>
        <comment>GuiModCwr</comment>
        <translation>CWR</translation>
    </message>
    <message>
        <source>Schedule</source>
        <comment>GuiModSchedule</comment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Crop Pattern</source>
        <comment>GuiModCropPat</comment>
        <translation>Assolement</translation>
    </message>
    <message>
        <source>Scheme</source>
        <comment>GuiModScheme</comment>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>ETo file</source>
        <comment>GuiStatEto</comment>
        <translation>Fichier ETo</translation>
    </message>
    <message>
        <source>Rain file</source>
        <comment>GuiStatRain</comment>
        <translation>Fichier pluie</translation>
    </message>
    <message>
        <source>Crop file</source>
        <comment>GuiStatCrop</comment>
        <translation>Fichier culture</translation>
    </message>
    <message>
        <source>Soil file</source>
        <comment>GuiStatSoil</comment>
        <translation>Fichier sol</translation>
    </message>
    <message>
        <source>Planting date</source>
        <comment>GuiStatPlanting</comment>
        <translation>Date de plantation</translation>
    </message>
    <message>
        <source>Crop pat file</source>
        <comment>GuiStatCropPat</comment>
        <translation>Fichier assol.</translation>
    </message>
    <message>
        <source>Schedule file</source>
        <comment>GuiStatSchedule</comment>
        <translation>Fichier calendrier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>GuiMenuFile</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>GuiMenuEdit</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Calculations</source>
        <comment>GuiMenuCalculations</comment>
        <translation>&amp;Calculs</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <comment>GuiMenuCharts</comment>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>GuiMenuSettings</comment>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>GuiMenuWindow</comment>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>GuiMenuLanguage</comment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>GuiMenuHelp</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New Session</source>
        <comment>GuiNewSession</comment>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Open Session</source>
        <comment>GuiOpenSession</comment>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>Save Session</source>
        <comment>GuiSaveSession</comment>
        <translation>Enregistrer la session</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <comment>GuiSaveSessionAs</comment>
        <translation>Enregistrer la session sous...</translation>
    </message>
    <message>
        <source>Close Session</source>
        <comment>GuiCloseSession</comment>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>New</source>
        <comment>GuiNew</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Climate / ETo</source>
        <comment>GuiNewClimate</comment>
        <translation>Climat / ETo</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>GuiNewRain</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>GuiNewCrop</comment>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>GuiNewSoil</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Cropping Pattern</source>
        <comment>GuiNewCropPattern</comment>
        <translation>Assolement</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>GuiOpen</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>GuiSave</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <comment>GuiSaveAs</comment>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>GuiSaveAll</comment>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Print </source>
        <comment>GuiPrint</comment>
        <translation>Imprimer </translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <comment>GuiPrinterSetup</comment>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>GuiExit</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith</source>
        <comment>GuiKindMonthPM</comment>
        <translation>ETo Penman Monteith mensuelle</translation>
    </message>
    <message>
        <source>Decade ETo Penman Monteith</source>
        <comment>GuiKindDecPM</comment>
        <translation>ETo Penman Monteith décadaire</translation>
    </message>
    <message>
        <source>Daily ETo Penman Monteith</source>
        <comment>GuiKindDayPM</comment>
        <translation>ETo Penman Monteith journalière</translation>
    </message>
    <message>
        <source>Monthly measured ETo</source>
        <comment>GuiKindMonthMeas</comment>
        <translation>ETo mesurée mensuelle</translation>
    </message>
    <message>
        <source>Decade measured ETo</source>
        <comment>GuiKindDecMeas</comment>
        <translation>ETo mesurée décadaire</translation>
    </message>
    <message>
        <source>Daily measured ETo</source>
        <comment>GuiKindDayMeas</comment>
        <translation>ETo mesurée journalière</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>GuiRainMonthly</comment>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Decade</source>
        <comment>GuiRainDecade</comment>
        <translation>Décadaire</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>GuiRainDaily</comment>
        <translation>Journalière</translation>
    </message>
    <message>
        <source>Monthly Rain</source>
        <comment>GuiNewMonthlyRain</comment>
        <translation>Pluie mensuelle</translation>
    </message>
    <message>
        <source>Decade Rain</source>
        <comment>GuiNewDecadeRain</comment>
        <translation>Pluie décadaire</translation>
    </message>
    <message>
        <source>Daily Rain</source>
        <comment>GuiNewDailyRain</comment>
        <translation>Pluie journalière</translation>
    </message>
    <message>
        <source>Dry crop</source>
        <comment>GuiDryCrop</comment>
        <translation>Culture sèche</translation>
    </message>
    <message>
        <source>Rice</source>
        <comment>GuiRice</comment>
        <translation>Riz</translation>
    </message>
    <message>
        <source>Soil data for non-rice crops</source>
        <comment>GuiSoilNonRice</comment>
        <translation>Données de sol pour les cultures autres que le riz</translation>
    </message>
    <message>
        <source>Soil data  for rice</source>
        <comment>GuiSoilRice</comment>
        <translation>Données de sol pour le riz</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>GuiUndo</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>GuiCut</comment>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>GuiCopy</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>GuiPaste</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <comment>GuiCopyTable</comment>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Data only</source>
        <comment>GuiDataOnly</comment>
        <translation>Données seulement</translation>
    </message>
    <message>
        <source>Data and Headers</source>
        <comment>GuiDataAndHeaders</comment>
        <translation>Données et en-têtes</translation>
    </message>
    <message>
        <source>Paste Table</source>
        <comment>GuiPasteTable</comment>
        <translation>Coller le tableau</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <comment>GuiCopyChart</comment>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>As Bitmap</source>
        <comment>GuiAsBitmap</comment>
        <translation>En bitmap</translation>
    </message>
    <message>
        <source>As Enhanced Meta File</source>
        <comment>GuiAsMetafile</comment>
        <translation>En métafichier amélioré</translation>
    </message>
    <message>
        <source>Crop Water Requirements</source>
        <comment>GuiCalcCwr</comment>
        <translation>Besoins en eau des cultures</translation>
    </message>
    <message>
        <source>Irrigation Scheduling</source>
        <comment>GuiCalcSchedule</comment>
        <translation>Programmation de l&apos;irrigation</translation>
    </message>
    <message>
        <source>Scheme Supply</source>
        <comment>GuiCalcScheme</comment>
        <translation>Approvisionnement du périmètre</translation>
    </message>
    <message>
        <source>Climate / ETo / Rain</source>
        <comment>GuiChartClimate</comment>
        <translation>Climat / ETo / Pluie</translation>
    </message>
    <message>
        <source>Crop Water Requirements</source>
        <comment>GuiChartCwr</comment>
        <translation>Besoins en eau des cultures</translation>
    </message>
    <message>
        <source>Irrigation Schedule</source>
        <comment>GuiChartSchedule</comment>
        <translation>Calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>GuiOptions</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>File Locations</source>
        <comment>GuiFileLocations</comment>
        <translation>Emplacements des fichiers</translation>
    </message>
    <message>
        <source>Save as default</source>
        <comment>GuiSaveDefault</comment>
        <translation>Enregistrer comme valeurs par défaut</translation>
    </message>
    <message>
        <source>Load default</source>
        <comment>GuiLoadDefault</comment>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Cascade</source>
        <comment>GuiCascade</comment>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Tile Horizontal</source>
        <comment>GuiTileHorizontal</comment>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Tile Vertical</source>
        <comment>GuiTileVertical</comment>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <source>Centre Window</source>
        <comment>GuiCentreWindow</comment>
        <translation>Centrer la fenêtre</translation>
    </message>
    <message>
        <source>Centre All Windows</source>
        <comment>GuiCentreAll</comment>
        <translation>Centrer toutes les fenêtres</translation>
    </message>
    <message>
        <source>Close All</source>
        <comment>GuiCloseAll</comment>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Help topics</source>
        <comment>GuiHelpTopics</comment>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>About VESKARO</source>
        <comment>GuiAbout</comment>
        <translation>À propos de VESKARO</translation>
    </message>
    <message>
        <source>VESKARO opening screen</source>
        <comment>GuiOpeningScreen</comment>
        <translation>Écran d&apos;accueil de VESKARO</translation>
    </message>
    <message>
        <source>Welcome to VESKARO</source>
        <comment>GuiWelcomeCaption</comment>
        <translation>Bienvenue dans VESKARO</translation>
    </message>
    <message>
        <source>Do not show this screen when starting VESKARO</source>
        <comment>GuiWelcomeNoShow</comment>
        <translation>Ne plus afficher cet écran au démarrage de VESKARO</translation>
    </message>
    <message>
        <source>VESKARO plans irrigation from the climate of one station.<byte value="xd"/><byte value="xd"/>It computes the reference evapotranspiration (ETo) by Penman-Monteith from monthly, decade or daily climate data, the effective rainfall, the crop water requirements per decade, daily irrigation schedules for dry crops and paddy rice, and the net water supply of a scheme with up to 20 crops.<byte value="xd"/><byte value="xd"/>To start: open a climate/ETo file with File &gt; Open, or press the Climate/ETo button on the left and type the station data and the climate values into the table. Then add rain, crop and soil data the same way, and choose a calculation from the Calculations menu.</source>
        <comment>GuiWelcomeText</comment>
        <translation>VESKARO planifie l&apos;irrigation à partir du climat d&apos;une station.<byte value="xd"/><byte value="xd"/>Il calcule l&apos;évapotranspiration de référence (ETo) par Penman-Monteith à partir de données climatiques mensuelles, décadaires ou journalières, la pluie efficace, les besoins en eau des cultures par décade, des calendriers d&apos;irrigation journaliers pour les cultures sèches et le riz paddy, et l&apos;approvisionnement net en eau d&apos;un périmètre comptant jusqu&apos;à 20 cultures.<byte value="xd"/><byte value="xd"/>Pour commencer : ouvrez un fichier climat/ETo avec Fichier &gt; Ouvrir, ou cliquez sur le bouton Climat/ETo à gauche et saisissez dans le tableau les données de la station et les valeurs climatiques. Ajoutez ensuite de la même façon les données de pluie, de culture et de sol, puis choisissez un calcul dans le menu Calculs.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>GuiOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <comment>GuiLegalNotice</comment>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <comment>GuiDisclaimer</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>VESKARO</source>
        <comment>GuiProgramName</comment>
        <translation>VESKARO</translation>
    </message>
    <message>
        <source>version 8.0 </source>
        <comment>GuiVersion</comment>
        <translation>version 8.0 </translation>
    </message>
    <message>
        <source>VESKARO is a program for irrigation planning: reference evapotranspiration, effective rainfall, crop water requirements, irrigation schedules and scheme supply.</source>
        <comment>GuiAboutText</comment>
        <translation>VESKARO est un programme de planification de l&apos;irrigation : évapotranspiration de référence, pluie efficace, besoins en eau des cultures, calendriers d&apos;irrigation et approvisionnement des périmètres.</translation>
    </message>
    <message>
        <source>VESKARO may be copied and used freely for irrigation planning, teaching and research. It may not be sold.</source>
        <comment>GuiLegalText</comment>
        <translation>VESKARO peut être copié et utilisé librement pour la planification de l&apos;irrigation, l&apos;enseignement et la recherche. Il ne peut pas être vendu.</translation>
    </message>
    <message>
        <source>The results of VESKARO are estimates that depend on the data entered. The authors accept no responsibility for decisions taken on the basis of its results.</source>
        <comment>GuiDisclaimerText</comment>
        <translation>Les résultats de VESKARO sont des estimations qui dépendent des données saisies. Les auteurs déclinent toute responsabilité quant aux décisions prises sur la base de ces résultats.</translation>
    </message>
    <message>
        <source>Save %s data</source>
        <comment>GuiSaveTitle</comment>
        <translation>Enregistrer les données %s</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith (*.pem,*.pen)|*.PEM;*.PEN|Decade ETo Penman Monteith (.pec)|*.PEC|Daily ETo Penman Monteith (*.ped)|*.PED|Monthly measured ETo (*.pmm)|*.PMM|Decade measured ETo (*.pmc)|*.PMC|Daily measured ETo (*.pmd)|*.PMD|All ETo files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</source>
        <comment>GuiClimateOpenFilter</comment>
        <translation>ETo Penman Monteith mensuelle (*.pem,*.pen)|*.PEM;*.PEN|ETo Penman Monteith décadaire (.pec)|*.PEC|ETo Penman Monteith journalière (*.ped)|*.PED|ETo mesurée mensuelle (*.pmm)|*.PMM|ETo mesurée décadaire (*.pmc)|*.PMC|ETo mesurée journalière (*.pmd)|*.PMD|Tous les fichiers ETo|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PED;*.PMD</translation>
    </message>
    <message>
        <source>Monthly ETo Penman Monteith (*.pem)|*.PEM</source>
        <comment>GuiSaveFilterMonthPM</comment>
        <translation>ETo Penman Monteith mensuelle (*.pem)|*.PEM</translation>
    </message>
    <message>
        <source>Decade ETo Penman Monteith (*.pec)|*.PEC</source>
        <comment>GuiSaveFilterDecPM</comment>
        <translation>ETo Penman Monteith décadaire (*.pec)|*.PEC</translation>
    </message>
    <message>
        <source>Daily ETo Penman Monteith (*.ped)|*.PED</source>
        <comment>GuiSaveFilterDayPM</comment>
        <translation>ETo Penman Monteith journalière (*.ped)|*.PED</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>SoilCaption</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Soil name</source>
        <comment>SoilName</comment>
        <translation>Nom du sol</translation>
    </message>
    <message>
        <source> General soil data </source>
        <comment>SoilGeneralBox</comment>
        <translation> Données générales du sol </translation>
    </message>
    <message>
        <source> Additional soil data for rice calculations </source>
        <comment>SoilRiceBox</comment>
        <translation> Données de sol supplémentaires pour les calculs du riz </translation>
    </message>
    <message>
        <source>Total available soil moisture (FC - WP)</source>
        <comment>SoilTotalAvail</comment>
        <translation>Réserve utile totale du sol (CC - PF)</translation>
    </message>
    <message>
        <source>Maximum rain infiltration rate</source>
        <comment>SoilMaxInfiltration</comment>
        <translation>Vitesse maximale d&apos;infiltration de la pluie</translation>
    </message>
    <message>
        <source>Maximum rooting depth</source>
        <comment>SoilMaxRootDepth</comment>
        <translation>Profondeur d&apos;enracinement maximale</translation>
    </message>
    <message>
        <source>Initial soil moisture depletion (as % TAM)</source>
        <comment>SoilInitialDepletion</comment>
        <translation>Épuisement initial de l&apos;humidité du sol (en % de TAM)</translation>
    </message>
    <message>
        <source>Initial available soil moisture</source>
        <comment>SoilInitialMoisture</comment>
        <translation>Humidité initiale disponible du sol</translation>
    </message>
    <message>
        <source>Drainable porosity (SAT - FC)</source>
        <comment>SoilPorosity</comment>
        <translation>Porosité de drainage (SAT - CC)</translation>
    </message>
    <message>
        <source>Critical depletion for puddle cracking</source>
        <comment>SoilCrackDepletion</comment>
        <translation>Épuisement critique de fissuration de la boue</translation>
    </message>
    <message>
        <source>Water availability at planting</source>
        <comment>SoilWaterAtPlanting</comment>
        <translation>Disponibilité en eau à la plantation</translation>
    </message>
    <message>
        <source>Maximum waterdepth</source>
        <comment>SoilMaxWaterDepth</comment>
        <translation>Lame d&apos;eau maximale</translation>
    </message>
    <message>
        <source>Maximum Percolation rate after puddling</source>
        <comment>SoilPuddlePerc</comment>
        <translation>Vitesse de percolation maximale après mise en boue</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>SoilWaterTypeMm</comment>
        <translation>mm lame</translation>
    </message>
    <message>
        <source>% desat.</source>
        <comment>SoilWaterTypeDesat</comment>
        <translation>% désat.</translation>
    </message>
    <message>
        <source>% depl.</source>
        <comment>SoilWaterTypeDepl</comment>
        <translation>% épuis.</translation>
    </message>
    <message>
        <source>Error in soildata: initial waterlevel must be &lt;= maximum waterdepth<byte value="xd"/>Value was adjusted by programme</source>
        <comment>SoilWaterLevelError</comment>
        <translation>Erreur dans les données de sol : le niveau d&apos;eau initial doit être &lt;= lame d&apos;eau maximale<byte value="xd"/>La valeur a été ajustée par le programme</translation>
    </message>
    <message>
        <source>Soil files (*.soi)|*.SOI</source>
        <comment>SoilOpenFilter</comment>
        <translation>Fichiers de sol (*.soi)|*.SOI</translation>
    </message>
    <message>
        <source>mm/meter</source>
        <comment>UnitMmPerMeter</comment>
        <translation>mm/mètre</translation>
    </message>
    <message>
        <source>centimeters</source>
        <comment>UnitCentimeters</comment>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>Monthly rain (*.crm)| *.CRM</source>
        <comment>GuiSaveFilterMonthRain</comment>
        <translation>Pluie mensuelle (*.crm)| *.CRM</translation>
    </message>
    <message>
        <source>Decade rain (*.crc)|*.CRC</source>
        <comment>GuiSaveFilterDecRain</comment>
        <translation>Pluie décadaire (*.crc)|*.CRC</translation>
    </message>
    <message>
        <source>Day rain (*.crd)|*.CRD</source>
        <comment>GuiSaveFilterDayRain</comment>
        <translation>Pluie journalière (*.crd)|*.CRD</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>GuiRainSaveName</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Monthly measured ETo (*.pmm)|*.PMM</source>
        <comment>GuiSaveFilterMonthMeas</comment>
        <translation>ETo mesurée mensuelle (*.pmm)|*.PMM</translation>
    </message>
    <message>
        <source>Decade measured ETo (*.pmc)|*.PMC</source>
        <comment>GuiSaveFilterDecMeas</comment>
        <translation>ETo mesurée décadaire (*.pmc)|*.PMC</translation>
    </message>
    <message>
        <source>Daily measured ETo (*.pmd)|*.PMD</source>
        <comment>GuiSaveFilterDayMeas</comment>
        <translation>ETo mesurée journalière (*.pmd)|*.PMD</translation>
    </message>
    <message>
        <source>No valid data in clipboard</source>
        <comment>GuiNoValidClipboard</comment>
        <translation>Aucune donnée valide dans le presse-papiers</translation>
    </message>
    <message>
        <source>Accept pasted data ?</source>
        <comment>GuiAcceptPaste</comment>
        <translation>Accepter les données collées ?</translation>
    </message>
    <message>
        <source>Copy table</source>
        <comment>GuiPopupCopyTable</comment>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Paste table</source>
        <comment>GuiPopupPasteTable</comment>
        <translation>Coller le tableau</translation>
    </message>
    <message>
        <source>All VESKARO files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD;*.CRM;*.CLI;*.CRC;*.CRD;*.CRO;*.SOI;*.PAT;*.SES|Climate/ETo files|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD|Rain files|*.CRM;*.CLI;*.CRC;*.CRD|Crop files|*.CRO|Soil files|*.SOI|Cropping pattern files|*.PAT|Session files|*.SES</source>
        <comment>GuiOpenAnyFilter</comment>
        <translation>Tous les fichiers VESKARO|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD;*.CRM;*.CLI;*.CRC;*.CRD;*.CRO;*.SOI;*.PAT;*.SES|Fichiers climat/ETo|*.PEM;*.PEN;*.PEC;*.PED;*.PMM;*.PMC;*.PMD|Fichiers de pluie|*.CRM;*.CLI;*.CRC;*.CRD|Fichiers de culture|*.CRO|Fichiers de sol|*.SOI|Fichiers d&apos;assolement|*.PAT|Fichiers de session|*.SES</translation>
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
        <translation>Usage : veskaro [--no-splash] [FICHIER]
        veskaro --report SESSION [--pdf FICHIER] [--text FICHIER]

VESKARO planifie l&apos;irrigation : évapotranspiration de référence (Penman-Monteith), pluie efficace,
besoins en eau des cultures, calendriers d&apos;irrigation et approvisionnement du périmètre.

FICHIER est un fichier de données (.PEM .PEC .PED .PMM .PMC .PMD .PEN, .CRM .CRC .CRD .CLI, .CRO, .SOI, .PAT)
ou un fichier de session (.SES) à ouvrir au démarrage ; les arguments sont joints par des espaces,
de sorte qu&apos;un chemin contenant des espaces n&apos;a pas besoin de guillemets.

Options :
  --no-splash   démarrer sans l&apos;image d&apos;accueil
  --report SESSION  écrire le rapport de chaque section de la session qui contient des données,
                sans fenêtre ni écran : --pdf FICHIER en PDF, --text FICHIER en texte
  --help        afficher ce texte et quitter
  --version     afficher la version et quitter

veskaro-cli effectue les mêmes calculs depuis des scripts (veskaro-cli --help).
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
        <translation>Images PNG (*.png)|*.png|Images bitmap (*.bmp)|*.bmp|Images SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Crop Name</source>
        <comment>CropName</comment>
        <translation>Nom de la culture</translation>
    </message>
    <message>
        <source>Planting date</source>
        <comment>CropPlantingDate</comment>
        <translation>Date de plantation</translation>
    </message>
    <message>
        <source>Sowing date</source>
        <comment>CropSowingDate</comment>
        <translation>Date de semis</translation>
    </message>
    <message>
        <source>Transplanting date</source>
        <comment>CropTransplantingDate</comment>
        <translation>Date de repiquage</translation>
    </message>
    <message>
        <source>Direct sowing</source>
        <comment>CropDirectSowing</comment>
        <translation>Semis direct</translation>
    </message>
    <message>
        <source>Harvest</source>
        <comment>CropHarvest</comment>
        <translation>Récolte</translation>
    </message>
    <message>
        <source>Kc</source>
        <comment>CropKc</comment>
        <translation>Kc</translation>
    </message>
    <message>
        <source>Values</source>
        <comment>CropValues</comment>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Kc dry</source>
        <comment>CropKcDry</comment>
        <translation>Kc sec</translation>
    </message>
    <message>
        <source>Kc wet</source>
        <comment>CropKcWet</comment>
        <translation>Kc humide</translation>
    </message>
    <message>
        <source>Stage</source>
        <comment>CropStage</comment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>(days)</source>
        <comment>CropDays</comment>
        <translation>(jours)</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>CropLength</comment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>initial</source>
        <comment>CropInitial</comment>
        <translation>initiale</translation>
    </message>
    <message>
        <source>development</source>
        <comment>CropDevelopment</comment>
        <translation>développement</translation>
    </message>
    <message>
        <source>mid-season</source>
        <comment>CropMidSeason</comment>
        <translation>mi-saison</translation>
    </message>
    <message>
        <source>late season</source>
        <comment>CropLateSeason</comment>
        <translation>arrière-saison</translation>
    </message>
    <message>
        <source>total</source>
        <comment>CropTotal</comment>
        <translation>total</translation>
    </message>
    <message>
        <source>nursery</source>
        <comment>CropNursery</comment>
        <translation>pépinière</translation>
    </message>
    <message>
        <source>landprep</source>
        <comment>CropLandPrep</comment>
        <translation>prép. sol</translation>
    </message>
    <message>
        <source>puddling</source>
        <comment>CropPuddling</comment>
        <translation>mise en boue</translation>
    </message>
    <message>
        <source>growth stage</source>
        <comment>CropGrowthStage</comment>
        <translation>phase de croissance</translation>
    </message>
    <message>
        <source>Rooting depth</source>
        <comment>CropRootingDepth</comment>
        <translation>Prof. d&apos;enracinement</translation>
    </message>
    <message>
        <source>(m)</source>
        <comment>CropMetres</comment>
        <translation>(m)</translation>
    </message>
    <message>
        <source>Puddling depth</source>
        <comment>CropPuddlingDepth</comment>
        <translation>Prof. de mise en boue</translation>
    </message>
    <message>
        <source>Nursery area (%)</source>
        <comment>CropNurseryArea</comment>
        <translation>Surface pépinière (%)</translation>
    </message>
    <message>
        <source>Critical depletion</source>
        <comment>CropCritDepletion</comment>
        <translation>Épuisement critique</translation>
    </message>
    <message>
        <source>(fraction)</source>
        <comment>CropFraction</comment>
        <translation>(fraction)</translation>
    </message>
    <message>
        <source>Yield response f.</source>
        <comment>CropYieldResponse</comment>
        <translation>Coeff. réponse rend.</translation>
    </message>
    <message>
        <source>Cropheight (m) </source>
        <comment>CropHeightDry</comment>
        <translation>Hauteur culture (m) </translation>
    </message>
    <message>
        <source>Cropheight (m)</source>
        <comment>CropHeightRice</comment>
        <translation>Hauteur culture (m)</translation>
    </message>
    <message>
        <source>(optional)</source>
        <comment>CropOptional</comment>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <comment>CropArrow</comment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Nursery period must be longer than land preparation stage</source>
        <comment>CropNurseryTooShort</comment>
        <translation>La période de pépinière doit être plus longue que la phase de préparation du sol</translation>
    </message>
    <message>
        <source>Land preparation stage must be shorter than nursery period</source>
        <comment>CropLandPrepTooLong</comment>
        <translation>La phase de préparation du sol doit être plus courte que la période de pépinière</translation>
    </message>
    <message>
        <source>Puddling stage must be less than total land prepation stage</source>
        <comment>CropPuddlingTooLong</comment>
        <translation>La phase de mise en boue doit être plus courte que la phase totale de préparation du sol</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>GuiChartMonth</comment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>ET crop</source>
        <comment>GuiChartEtCrop</comment>
        <translation>ET culture</translation>
    </message>
    <message>
        <source>Irrigation requirements</source>
        <comment>GuiChartIrrReq</comment>
        <translation>Besoins en irrigation</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>GuiChartBar</comment>
        <translation>Barres</translation>
    </message>
    <message>
        <source>3D</source>
        <comment>GuiChart3D</comment>
        <translation>3D</translation>
    </message>
    <message>
        <source>Error writing picture to file %s</source>
        <comment>GuiPictureWriteError</comment>
        <translation>Erreur d&apos;écriture de l&apos;image dans le fichier %s</translation>
    </message>
    <message>
        <source>Schedule</source>
        <comment>GuiScheduleName</comment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>PatCaption</comment>
        <translation>Assolement</translation>
    </message>
    <message>
        <source>Cropping pattern name</source>
        <comment>PatNameLabel</comment>
        <translation>Nom de l&apos;assolement</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>PatNo</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Crop file</source>
        <comment>PatCropFile</comment>
        <translation>Fichier culture</translation>
    </message>
    <message>
        <source>Crop name</source>
        <comment>PatCropName</comment>
        <translation>Nom culture</translation>
    </message>
    <message>
        <source>Planting</source>
        <comment>PatPlanting</comment>
        <translation>Plantation</translation>
    </message>
    <message>
        <source>Harvest</source>
        <comment>PatHarvest</comment>
        <translation>Récolte</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>PatArea</comment>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>date</source>
        <comment>PatDate</comment>
        <translation>date</translation>
    </message>
    <message>
        <source>...</source>
        <comment>PatBrowse</comment>
        <translation>...</translation>
    </message>
    <message>
        <source>Climate / ETo / Rain chart</source>
        <comment>GuiClimateChartCaption</comment>
        <translation>Graphique climat / ETo / pluie</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <comment>GuiChartSunshine</comment>
        <translation>Insolation</translation>
    </message>
    <message>
        <source>Radiation</source>
        <comment>GuiChartRadiation</comment>
        <translation>Rayonnement</translation>
    </message>
    <message>
        <source>Eff. rain</source>
        <comment>GuiChartEffRain</comment>
        <translation>Pluie eff.</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>GuiChartValues</comment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>User defined timing/application</source>
        <comment>UserDefCaption</comment>
        <translation>Déclenchement/dose définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>UserDefApplication</comment>
        <translation>Dose</translation>
    </message>
    <message>
        <source>no.</source>
        <comment>UserDefNo</comment>
        <translation>n°</translation>
    </message>
    <message>
        <source>Days after</source>
        <comment>UserDefDaysAfter</comment>
        <translation>Jours après</translation>
    </message>
    <message>
        <source>planting</source>
        <comment>UserDefPlanting</comment>
        <translation>plantation</translation>
    </message>
    <message>
        <source>depth</source>
        <comment>UserDefDepth</comment>
        <translation>d&apos;irrigation</translation>
    </message>
    <message>
        <source>Load current schedule</source>
        <comment>UserDefLoad</comment>
        <translation>Charger le calendrier actuel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>UserDefCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set user defined timing intervals</source>
        <comment>UserDefTimingItem</comment>
        <translation>Saisir les intervalles d&apos;irrigation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Set user defined application depth</source>
        <comment>UserDefDepthItem</comment>
        <translation>Saisir les doses d&apos;irrigation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigation scheduling graph</source>
        <comment>SchChartCaption</comment>
        <translation>Graphique de programmation de l&apos;irrigation</translation>
    </message>
    <message>
        <source>Rice irrigation scheduling graph</source>
        <comment>SchChartRiceCaption</comment>
        <translation>Graphique de programmation de l&apos;irrigation du riz</translation>
    </message>
    <message>
        <source>Soil water retention in mm</source>
        <comment>SchChartLeftAxis</comment>
        <translation>Rétention d&apos;eau du sol en mm</translation>
    </message>
    <message>
        <source>Days after planting</source>
        <comment>SchChartBottomAxis</comment>
        <translation>Jours après plantation</translation>
    </message>
    <message>
        <source>Depletion</source>
        <comment>SchChartDepletion</comment>
        <translation>Épuisement</translation>
    </message>
    <message>
        <source>RAM</source>
        <comment>SchChartRam</comment>
        <translation>RAM</translation>
    </message>
    <message>
        <source>TAM</source>
        <comment>SchChartTam</comment>
        <translation>TAM</translation>
    </message>
    <message>
        <source>Field Capacity</source>
        <comment>SchChartFieldCapacity</comment>
        <translation>Capacité au champ</translation>
    </message>
    <message>
        <source>Depletion level</source>
        <comment>SchChartDepletionLevel</comment>
        <translation>Niveau d&apos;épuisement</translation>
    </message>
    <message>
        <source>Readily Available Moisture (RAM)</source>
        <comment>SchChartRamBox</comment>
        <translation>Réserve facilement utilisable (RAM)</translation>
    </message>
    <message>
        <source>Total available moisture (TAM)</source>
        <comment>SchChartTamBox</comment>
        <translation>Réserve utile totale (TAM)</translation>
    </message>
    <message>
        <source>as Bar</source>
        <comment>SchChartAsBar</comment>
        <translation>en barre</translation>
    </message>
    <message>
        <source>as Bars</source>
        <comment>SchChartAsBars</comment>
        <translation>en barres</translation>
    </message>
    <message>
        <source>Depletion SAT</source>
        <comment>SchChartDeplSat</comment>
        <translation>Épuisement SAT</translation>
    </message>
    <message>
        <source>Depletion SM</source>
        <comment>SchChartDeplSm</comment>
        <translation>Épuisement HS</translation>
    </message>
    <message>
        <source>SAT rootzone</source>
        <comment>SchChartSatRoot</comment>
        <translation>SAT zone racinaire</translation>
    </message>
    <message>
        <source>TAM rootzone</source>
        <comment>SchChartTamRoot</comment>
        <translation>TAM zone racinaire</translation>
    </message>
    <message>
        <source>RAM rootzone</source>
        <comment>SchChartRamRoot</comment>
        <translation>RAM zone racinaire</translation>
    </message>
    <message>
        <source>SAT puddle</source>
        <comment>SchChartSatPuddle</comment>
        <translation>SAT boue</translation>
    </message>
    <message>
        <source>TAM puddle</source>
        <comment>SchChartTamPuddle</comment>
        <translation>TAM boue</translation>
    </message>
    <message>
        <source>0 % depletion</source>
        <comment>SchChartZeroDepletion</comment>
        <translation>0 % d&apos;épuisement</translation>
    </message>
    <message>
        <source>Depletion Saturated water</source>
        <comment>SchChartDeplSatBox</comment>
        <translation>Épuisement de l&apos;eau de saturation</translation>
    </message>
    <message>
        <source>Depletion Soil Moisture</source>
        <comment>SchChartDeplSmBox</comment>
        <translation>Épuisement de l&apos;humidité du sol</translation>
    </message>
    <message>
        <source>SAT Rootzone</source>
        <comment>SchChartSatRootBox</comment>
        <translation>SAT zone racinaire</translation>
    </message>
    <message>
        <source>TAM Rootzone</source>
        <comment>SchChartTamRootBox</comment>
        <translation>TAM zone racinaire</translation>
    </message>
    <message>
        <source>RAM Rootzone</source>
        <comment>SchChartRamRootBox</comment>
        <translation>RAM zone racinaire</translation>
    </message>
    <message>
        <source>SAT whole puddle</source>
        <comment>SchChartSatPuddleBox</comment>
        <translation>SAT de toute la couche de boue</translation>
    </message>
    <message>
        <source>TAM whole puddle</source>
        <comment>SchChartTamPuddleBox</comment>
        <translation>TAM de toute la couche de boue</translation>
    </message>
    <message>
        <source>VESKARO options</source>
        <comment>OptCaption</comment>
        <translation>Options de VESKARO</translation>
    </message>
    <message>
        <source>     Climate / ETo     </source>
        <comment>OptTabEto</comment>
        <translation>     Climat / ETo     </translation>
    </message>
    <message>
        <source>     Rainfall     </source>
        <comment>OptTabRain</comment>
        <translation>     Pluie     </translation>
    </message>
    <message>
        <source> Non-rice crop scheduling </source>
        <comment>OptTabNonRice</comment>
        <translation> Programmation (hors riz) </translation>
    </message>
    <message>
        <source> Rice scheduling </source>
        <comment>OptTabRice</comment>
        <translation> Programmation du riz </translation>
    </message>
    <message>
        <source> Land Preparation (rice)  </source>
        <comment>OptTabLandPrep</comment>
        <translation> Préparation du sol (riz)  </translation>
    </message>
    <message>
        <source>General land preparation settings</source>
        <comment>OptTabLandGeneral</comment>
        <translation>Paramètres généraux de préparation du sol</translation>
    </message>
    <message>
        <source>Scheduling pre puddling</source>
        <comment>OptTabPrePuddling</comment>
        <translation>Programmation de la pré-mise en boue</translation>
    </message>
    <message>
        <source>Scheduling puddling</source>
        <comment>OptTabPuddling</comment>
        <translation>Programmation de la mise en boue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>OptCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>OptHelp</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Reset to KELD defaults</source>
        <comment>OptResetDefaults</comment>
        <translation>Rétablir les valeurs par défaut KELD</translation>
    </message>
    <message>
        <source>Relative humidity in %</source>
        <comment>OptHumidity1</comment>
        <translation>Humidité relative en %</translation>
    </message>
    <message>
        <source>Vapour pressure in kPa</source>
        <comment>OptHumidity2</comment>
        <translation>Pression de vapeur en kPa</translation>
    </message>
    <message>
        <source>Kilometers per day</source>
        <comment>OptWind1</comment>
        <translation>Kilomètres par jour</translation>
    </message>
    <message>
        <source>Meters per sec</source>
        <comment>OptWind2</comment>
        <translation>Mètres par seconde</translation>
    </message>
    <message>
        <source>Hours sunshine</source>
        <comment>OptSun1</comment>
        <translation>Heures d&apos;insolation</translation>
    </message>
    <message>
        <source>% of daylength</source>
        <comment>OptSun2</comment>
        <translation>% de la durée du jour</translation>
    </message>
    <message>
        <source>Fraction of daylength</source>
        <comment>OptSun3</comment>
        <translation>Fraction de la durée du jour</translation>
    </message>
    <message>
        <source>Radiation (MJ/m²/day)</source>
        <comment>OptSun4</comment>
        <translation>Rayonnement (MJ/m²/jour)</translation>
    </message>
    <message>
        <source>mm per day</source>
        <comment>OptEto1</comment>
        <translation>mm par jour</translation>
    </message>
    <message>
        <source>mm per period</source>
        <comment>OptEto2</comment>
        <translation>mm par période</translation>
    </message>
    <message>
        <source>ETo Penman calculated from climatic data</source>
        <comment>OptEtoType1</comment>
        <translation>ETo Penman calculée à partir des données climatiques</translation>
    </message>
    <message>
        <source>ETo Penman calculated from temperature data (other data estimated)</source>
        <comment>OptEtoType2</comment>
        <translation>ETo Penman calculée à partir des températures (autres données estimées)</translation>
    </message>
    <message>
        <source>Minimum / maximum temperatures</source>
        <comment>OptTemp1</comment>
        <translation>Températures minimales / maximales</translation>
    </message>
    <message>
        <source>Average temperatures</source>
        <comment>OptTemp2</comment>
        <translation>Températures moyennes</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OptTiming1</comment>
        <translation>Irriguer à des intervalles définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigate at critical depletion</source>
        <comment>OptTiming2</comment>
        <translation>Irriguer à l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate below or above critical depletion</source>
        <comment>OptTiming3</comment>
        <translation>Irriguer en dessous ou au-dessus de l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>OptTiming4</comment>
        <translation>Irriguer à intervalle fixe par phase</translation>
    </message>
    <message>
        <source>Irrigate at fixed depletion</source>
        <comment>OptTiming5</comment>
        <translation>Irriguer à épuisement fixe</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction per stage</source>
        <comment>OptTiming6</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc par phase</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>OptTiming7</comment>
        <translation>Irriguer à une réduction donnée du rendement</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>OptTiming8</comment>
        <translation>Pas d&apos;irrigation (culture pluviale)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>OptAppl1</comment>
        <translation>Dose d&apos;irrigation définie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill soil to field capacity</source>
        <comment>OptAppl2</comment>
        <translation>Ramener le sol à la capacité au champ</translation>
    </message>
    <message>
        <source>Refill soil below / above field capacity</source>
        <comment>OptAppl3</comment>
        <translation>Ramener le sol en dessous / au-dessus de la capacité au champ</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptAppl4</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>Irrigate at user defined intervals</source>
        <comment>OptRiceTiming1</comment>
        <translation>Irriguer à des intervalles définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Irrigate at fixed waterdepth</source>
        <comment>OptRiceTiming2</comment>
        <translation>Irriguer à lame d&apos;eau fixe</translation>
    </message>
    <message>
        <source>Irrigate at fixed % desaturation</source>
        <comment>OptRiceTiming3</comment>
        <translation>Irriguer à % de désaturation fixe</translation>
    </message>
    <message>
        <source>Irrigate at fixed % of critical depletion</source>
        <comment>OptRiceTiming4</comment>
        <translation>Irriguer à % fixe de l&apos;épuisement critique</translation>
    </message>
    <message>
        <source>Irrigate at fixed WD/desaturation/critical depletion per stage</source>
        <comment>OptRiceTiming5</comment>
        <translation>Irriguer à lame/désaturation/épuisement critique fixe par phase</translation>
    </message>
    <message>
        <source>Irrigate at fixed interval per stage</source>
        <comment>OptRiceTiming6</comment>
        <translation>Irriguer à intervalle fixe par phase</translation>
    </message>
    <message>
        <source>Irrigate at given ETcrop reduction</source>
        <comment>OptRiceTiming7</comment>
        <translation>Irriguer à une réduction donnée de l&apos;ETc</translation>
    </message>
    <message>
        <source>Irrigate at given yield reduction</source>
        <comment>OptRiceTiming8</comment>
        <translation>Irriguer à une réduction donnée du rendement</translation>
    </message>
    <message>
        <source>Irrigate continuously</source>
        <comment>OptRiceTiming9</comment>
        <translation>Irriguer en continu</translation>
    </message>
    <message>
        <source>No irrigation (rainfed)</source>
        <comment>OptRiceTiming10</comment>
        <translation>Pas d&apos;irrigation (culture pluviale)</translation>
    </message>
    <message>
        <source>User defined application depth</source>
        <comment>OptRiceAppl1</comment>
        <translation>Dose d&apos;irrigation définie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Refill to fixed waterdepth</source>
        <comment>OptRiceAppl2</comment>
        <translation>Ramener à une lame d&apos;eau fixe</translation>
    </message>
    <message>
        <source>Refill to or below saturation</source>
        <comment>OptRiceAppl3</comment>
        <translation>Ramener à la saturation ou en dessous</translation>
    </message>
    <message>
        <source>Refill to or below field capacity</source>
        <comment>OptRiceAppl4</comment>
        <translation>Ramener à la capacité au champ ou en dessous</translation>
    </message>
    <message>
        <source>Refill to fixed WD/saturation/FC</source>
        <comment>OptRiceAppl5</comment>
        <translation>Ramener à lame/saturation/CC fixe</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptRiceAppl6</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>OptTUnit1</comment>
        <translation>mm lame</translation>
    </message>
    <message>
        <source>% desat.</source>
        <comment>OptTUnit2</comment>
        <translation>% désat.</translation>
    </message>
    <message>
        <source>% crit.depl.</source>
        <comment>OptTUnit3</comment>
        <translation>% épuis.crit.</translation>
    </message>
    <message>
        <source>mm WD</source>
        <comment>OptAUnit1</comment>
        <translation>mm lame</translation>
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
        <translation>Irriguer à % de désaturation fixe</translation>
    </message>
    <message>
        <source>Irrigate at fixed % depletion of FC</source>
        <comment>OptPrePudTiming2</comment>
        <translation>Irriguer à % fixe d&apos;épuisement de la CC</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptPrePudAppl1</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>Refill to fixed % saturation</source>
        <comment>OptPrePudAppl2</comment>
        <translation>Ramener à % de saturation fixe</translation>
    </message>
    <message>
        <source>Irrigate at fixed mm waterdepth</source>
        <comment>OptPudTiming1</comment>
        <translation>Irriguer à lame d&apos;eau fixe en mm</translation>
    </message>
    <message>
        <source>Irrigate at fixed % desaturation</source>
        <comment>OptPudTiming2</comment>
        <translation>Irriguer à % de désaturation fixe</translation>
    </message>
    <message>
        <source>Refill to fixed water depth</source>
        <comment>OptPudAppl1</comment>
        <translation>Ramener à une lame d&apos;eau fixe</translation>
    </message>
    <message>
        <source>Refill to fixed % saturation</source>
        <comment>OptPudAppl2</comment>
        <translation>Ramener à % de saturation fixe</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptPudAppl3</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>Fixed Percentage:</source>
        <comment>OptErm1</comment>
        <translation>Pourcentage fixe :</translation>
    </message>
    <message>
        <source>Dependable rain (KELD/NORV formula)</source>
        <comment>OptErm2</comment>
        <translation>Pluie fiable (formule KELD/NORV)</translation>
    </message>
    <message>
        <source>Empirical formula</source>
        <comment>OptErm3</comment>
        <translation>Formule empirique</translation>
    </message>
    <message>
        <source>USDA soil conservation service</source>
        <comment>OptErm4</comment>
        <translation>USDA Soil Conservation Service</translation>
    </message>
    <message>
        <source>Rainfall not considered in irrigation calculations (effective rainfall = 0)</source>
        <comment>OptErm5</comment>
        <translation>Pluie non prise en compte dans les calculs d&apos;irrigation (pluie efficace = 0)</translation>
    </message>
    <message>
        <source>KELD formula: </source>
        <comment>OptMaxPerc1</comment>
        <translation>Formule KELD : </translation>
    </message>
    <message>
        <source>User defined:</source>
        <comment>OptMaxPerc2</comment>
        <translation>Défini par l&apos;utilisateur :</translation>
    </message>
    <message>
        <source>KELD formula:</source>
        <comment>OptChangePerc1</comment>
        <translation>Formule KELD :</translation>
    </message>
    <message>
        <source>Linear decrease: </source>
        <comment>OptChangePerc2</comment>
        <translation>Diminution linéaire : </translation>
    </message>
    <message>
        <source>Set user defined timing intervals</source>
        <comment>OptSetUserTiming</comment>
        <translation>Saisir les intervalles d&apos;irrigation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Set user defined application depth</source>
        <comment>OptSetUserDepth</comment>
        <translation>Saisir les doses d&apos;irrigation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>% of critical depletion </source>
        <comment>OptCritDeplLabel</comment>
        <translation>% de l&apos;épuisement critique </translation>
    </message>
    <message>
        <source>mm depletion</source>
        <comment>OptMmDepletion</comment>
        <translation>mm d&apos;épuisement</translation>
    </message>
    <message>
        <source>% of field capacity</source>
        <comment>OptFieldCapLabel</comment>
        <translation>% de la capacité au champ</translation>
    </message>
    <message>
        <source>This will save current settings of ALL options</source>
        <comment>OptSaveDefaultConfirm</comment>
        <translation>Les paramètres actuels de TOUTES les options vont être enregistrés</translation>
    </message>
    <message>
        <source>This will load KELD default settings for ALL options<byte value="xd"/>Once loaded, this can only be undone by re-editing the options!</source>
        <comment>OptResetConfirm</comment>
        <translation>Les paramètres par défaut KELD de TOUTES les options vont être chargés<byte value="xd"/>Une fois chargés, ils ne pourront être annulés qu&apos;en modifiant à nouveau les options !</translation>
    </message>
    <message>
        <source>(De-)saturation value(s) out of range<byte value="xd"/>Value was reset to 100%</source>
        <comment>OptDesatReset</comment>
        <translation>Valeur(s) de (dé)saturation hors limites<byte value="xd"/>La valeur a été ramenée à 100%</translation>
    </message>
    <message>
        <source>Depletion value out of range<byte value="xd"/>Value was reset to 200%</source>
        <comment>OptDeplReset</comment>
        <translation>Valeur d&apos;épuisement hors limites<byte value="xd"/>La valeur a été ramenée à 200%</translation>
    </message>
    <message>
        <source>Refill to ..% FC out of range<byte value="xd"/>Value was reset to 100%</source>
        <comment>OptFcReset</comment>
        <translation>Ramener à ..% CC : hors limites<byte value="xd"/>La valeur a été ramenée à 100%</translation>
    </message>
    <message>
        <source>Units</source>
        <comment>OptUnitsBox</comment>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>OptHumidityLabel</comment>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>OptWindLabel</comment>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <comment>OptSunLabel</comment>
        <translation>Insolation</translation>
    </message>
    <message>
        <source>ETo</source>
        <comment>OptEtoLabel</comment>
        <translation>ETo</translation>
    </message>
    <message>
        <source>New climate data</source>
        <comment>OptNewDataBox</comment>
        <translation>Nouvelles données climatiques</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>OptEtoTypeLabel</comment>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <comment>OptTempLabel</comment>
        <translation>Températures</translation>
    </message>
    <message>
        <source>Effective rainfall method</source>
        <comment>OptErBox</comment>
        <translation>Méthode de la pluie efficace</translation>
    </message>
    <message>
        <source>Eff. rain = %s x rain + %s mm  for rain below %s mm</source>
        <comment>OptErFormula1</comment>
        <translation>Pluie eff. = %s x pluie + %s mm  pour une pluie inférieure à %s mm</translation>
    </message>
    <message>
        <source>Eff. rain = %s x rain + %s mm  for rain above</source>
        <comment>OptErFormula2</comment>
        <translation>Pluie eff. = %s x pluie + %s mm  pour une pluie supérieure</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>OptTimingBox</comment>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>OptApplicationBox</comment>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Irrigation is given when the readily available soil moisture is depleted</source>
        <comment>OptCritDeplText</comment>
        <translation>L&apos;irrigation est déclenchée lorsque la réserve facilement utilisable du sol est épuisée</translation>
    </message>
    <message>
        <source>No irrigation is applied: the crop depends on rainfall only</source>
        <comment>OptRainfedText</comment>
        <translation>Aucune irrigation n&apos;est appliquée : la culture ne dépend que de la pluie</translation>
    </message>
    <message>
        <source>Each irrigation refills the root zone to field capacity</source>
        <comment>OptRefillFcText</comment>
        <translation>Chaque irrigation ramène la zone racinaire à la capacité au champ</translation>
    </message>
    <message>
        <source>Initial stage</source>
        <comment>OptStageInitial</comment>
        <translation>Phase initiale</translation>
    </message>
    <message>
        <source>Development stage</source>
        <comment>OptStageDevelopment</comment>
        <translation>Phase de développement</translation>
    </message>
    <message>
        <source>Mid-season stage</source>
        <comment>OptStageMid</comment>
        <translation>Phase de mi-saison</translation>
    </message>
    <message>
        <source>Late season stage</source>
        <comment>OptStageLate</comment>
        <translation>Phase d&apos;arrière-saison</translation>
    </message>
    <message>
        <source>days</source>
        <comment>OptDays</comment>
        <translation>jours</translation>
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
        <translation>Réduction admise de l&apos;ETc</translation>
    </message>
    <message>
        <source>Allowed yield reduction</source>
        <comment>OptYieldRedLabel</comment>
        <translation>Réduction admise du rendement</translation>
    </message>
    <message>
        <source>Irrigation efficiency</source>
        <comment>OptApplEffLabel</comment>
        <translation>Efficience de l&apos;irrigation</translation>
    </message>
    <message>
        <source>Fixed application depth</source>
        <comment>OptFixedDepthLabel</comment>
        <translation>Dose d&apos;irrigation fixe</translation>
    </message>
    <message>
        <source>Water depth</source>
        <comment>OptWaterDepthLabel</comment>
        <translation>Lame d&apos;eau</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <comment>OptDesatLabel</comment>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Continuous supply</source>
        <comment>OptContinuousLabel</comment>
        <translation>Alimentation continue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>OptSaturationLabel</comment>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Field capacity</source>
        <comment>OptFcLevelLabel</comment>
        <translation>Capacité au champ</translation>
    </message>
    <message>
        <source>Depletion of FC</source>
        <comment>OptDepletionFcLabel</comment>
        <translation>Épuisement de la CC</translation>
    </message>
    <message>
        <source>Maximum percolation rate after puddling</source>
        <comment>OptMaxPercBox</comment>
        <translation>Vitesse de percolation maximale après mise en boue</translation>
    </message>
    <message>
        <source>from the percolation rate of the non-puddled soil</source>
        <comment>OptMaxPercFormula</comment>
        <translation>d&apos;après la vitesse de percolation du sol non mis en boue</translation>
    </message>
    <message>
        <source>Decrease of the percolation rate during puddling</source>
        <comment>OptChangePercBox</comment>
        <translation>Diminution de la vitesse de percolation pendant la mise en boue</translation>
    </message>
    <message>
        <source>logarithmic decrease</source>
        <comment>OptChangePercFormula</comment>
        <translation>diminution logarithmique</translation>
    </message>
    <message>
        <source>equal steps from day to day</source>
        <comment>OptChangePercLinear</comment>
        <translation>paliers égaux d&apos;un jour à l&apos;autre</translation>
    </message>
    <message>
        <source>Soaking on day 1: saturate the soil down to puddle depth plus</source>
        <comment>OptSoakLabel</comment>
        <translation>Imbibition au jour 1 : saturer le sol jusqu&apos;à la profondeur de mise en boue plus</translation>
    </message>
    <message>
        <source>File locations</source>
        <comment>FoldersCaption</comment>
        <translation>Emplacements des fichiers</translation>
    </message>
    <message>
        <source>Climate / ETo files</source>
        <comment>FoldersClimate</comment>
        <translation>Fichiers climat / ETo</translation>
    </message>
    <message>
        <source>Rain files</source>
        <comment>FoldersRain</comment>
        <translation>Fichiers de pluie</translation>
    </message>
    <message>
        <source>Crop files</source>
        <comment>FoldersCrop</comment>
        <translation>Fichiers de culture</translation>
    </message>
    <message>
        <source>Soil files</source>
        <comment>FoldersSoil</comment>
        <translation>Fichiers de sol</translation>
    </message>
    <message>
        <source>Session and Schedule files</source>
        <comment>FoldersSession</comment>
        <translation>Fichiers de session et de calendrier</translation>
    </message>
    <message>
        <source>Report files</source>
        <comment>FoldersReport</comment>
        <translation>Fichiers de rapport</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>FoldersBrowse</comment>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>This will save the currently selected directories</source>
        <comment>FoldersSaveConfirm</comment>
        <translation>Les répertoires actuellement sélectionnés vont être enregistrés</translation>
    </message>
    <message>
        <source>Directory selection</source>
        <comment>DirSelectCaption</comment>
        <translation>Sélection du répertoire</translation>
    </message>
    <message>
        <source>Drives</source>
        <comment>DirSelectDrives</comment>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Directories</source>
        <comment>DirSelectFolders</comment>
        <translation>Répertoires</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>PrintCaption</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Climate / ETo</source>
        <comment>PrintClimate</comment>
        <translation>Climat / ETo</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>PrintRain</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>PrintCrop</comment>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>PrintSoil</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Cropping pattern</source>
        <comment>PrintCropPat</comment>
        <translation>Assolement</translation>
    </message>
    <message>
        <source>Crop water requirements</source>
        <comment>PrintCwr</comment>
        <translation>Besoins en eau des cultures</translation>
    </message>
    <message>
        <source>Irrigation schedule</source>
        <comment>PrintSchedule</comment>
        <translation>Calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Scheme supply</source>
        <comment>PrintScheme</comment>
        <translation>Approvisionnement du périmètre</translation>
    </message>
    <message>
        <source>Climate / ETo / Rain chart</source>
        <comment>PrintClimateChart</comment>
        <translation>Graphique climat / ETo / pluie</translation>
    </message>
    <message>
        <source>Crop Water Requirements chart</source>
        <comment>PrintCwrChart</comment>
        <translation>Graphique des besoins en eau des cultures</translation>
    </message>
    <message>
        <source>Irrigation schedule chart</source>
        <comment>PrintScheduleChart</comment>
        <translation>Graphique du calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Current month</source>
        <comment>PrintCurrentMonth</comment>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>All months</source>
        <comment>PrintAllMonths</comment>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>PrintToPrinter</comment>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>ASCII file (text only)</source>
        <comment>PrintToText</comment>
        <translation>Fichier ASCII (texte seul)</translation>
    </message>
    <message>
        <source>PDF file</source>
        <comment>PrintToPdf</comment>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Use commas for column separation in tables</source>
        <comment>PrintCommas</comment>
        <translation>Séparer les colonnes des tableaux par des virgules</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>PrintFont</comment>
        <translation>Police</translation>
    </message>
    <message>
        <source>Select all </source>
        <comment>PrintSelectAll</comment>
        <translation>Tout sélectionner </translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>PrintPreview</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>PrintCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Print selection </source>
        <comment>PrintSelectionBox</comment>
        <translation> Sélection à imprimer </translation>
    </message>
    <message>
        <source> Destination </source>
        <comment>PrintDestinationBox</comment>
        <translation> Destination </translation>
    </message>
    <message>
        <source> Daily climate data </source>
        <comment>PrintDailyBox</comment>
        <translation> Données climatiques journalières </translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.TXT</source>
        <comment>PrintTextFilter</comment>
        <translation>Fichiers texte (*.txt)|*.TXT</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.PDF</source>
        <comment>PrintPdfFilter</comment>
        <translation>Fichiers PDF (*.pdf)|*.PDF</translation>
    </message>
    <message>
        <source>No default printer found<byte value="xd"/>VESKARO needs a default printer to be able to print</source>
        <comment>PrintNoPrinter</comment>
        <translation>Aucune imprimante par défaut trouvée<byte value="xd"/>VESKARO a besoin d&apos;une imprimante par défaut pour pouvoir imprimer</translation>
    </message>
    <message>
        <source>The translation file of %s cannot be read<byte value="xd"/>The program stays in the language it has</source>
        <comment>GuiNoLanguageFile</comment>
        <translation>Impossible de lire le fichier de traduction %s<byte value="xd"/>Le programme reste dans sa langue actuelle</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>JanuaryShort</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>FebruaryShort</comment>
        <translation>Fév</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>MarchShort</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>AprilShort</comment>
        <translation>Avr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>MayShort</comment>
        <translation>Mai</translation>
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
        <translation>Aoû</translation>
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
        <translation>Déc</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>GuiToolBar</comment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>VESKARO help</source>
        <comment>HelpCaption</comment>
        <translation>Aide de VESKARO</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>HelpContents</comment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>HelpSearch</comment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>HelpBack</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>HelpForward</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents page</source>
        <comment>HelpHome</comment>
        <translation>Page de sommaire</translation>
    </message>
    <message>
        <source>Words to look for:</source>
        <comment>HelpSearchLabel</comment>
        <translation>Mots à rechercher :</translation>
    </message>
    <message>
        <source>Pages found: %s</source>
        <comment>HelpFound</comment>
        <translation>Pages trouvées : %s</translation>
    </message>
    <message>
        <source>No page holds all of these words</source>
        <comment>HelpNothingFound</comment>
        <translation>Aucune page ne contient tous ces mots</translation>
    </message>
    <message>
        <source>VESKARO print preview</source>
        <comment>PreviewCaption</comment>
        <translation>Aperçu avant impression de VESKARO</translation>
    </message>
    <message>
        <source> - 1 page</source>
        <comment>PreviewOnePage</comment>
        <translation> - 1 page</translation>
    </message>
    <message>
        <source> - %s pages</source>
        <comment>PreviewPages</comment>
        <translation> - %s pages</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>PreviewReady</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Busy</source>
        <comment>PreviewBusy</comment>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>PreviewFinished</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Page </source>
        <comment>PreviewPage</comment>
        <translation>Page </translation>
    </message>
    <message>
        <source> of </source>
        <comment>PreviewOf</comment>
        <translation> sur </translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <comment>PreviewZoomPage</comment>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <comment>PreviewZoomWidth</comment>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <comment>PreviewZoomIn</comment>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <comment>PreviewZoomOut</comment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>PreviewFirstPage</comment>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>PreviewPrevPage</comment>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>PreviewNextPage</comment>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>PreviewLastPage</comment>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>PreviewClose</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> Preparing preview.....</source>
        <comment>PrintPreparingPreview</comment>
        <translation> Préparation de l&apos;aperçu.....</translation>
    </message>
    <message>
        <source> Preparing data for printing.....</source>
        <comment>PrintPreparingData</comment>
        <translation> Préparation des données pour l&apos;impression.....</translation>
    </message>
    <message>
        <source>Currently selected papersize is not supported by VESKARO<byte value="xd"/>Papersize set to default size for selected printer</source>
        <comment>PrintPaperSize</comment>
        <translation>Le format de papier choisi n&apos;est pas pris en charge par VESKARO<byte value="xd"/>Format de papier remis au format par défaut de l&apos;imprimante choisie</translation>
    </message>
    <message>
        <source>Size must be between 6 and 20</source>
        <comment>PrintFontSize</comment>
        <translation>La taille doit être comprise entre 6 et 20</translation>
    </message>
    <message>
        <source>Cause: %s</source>
        <comment>FileCause</comment>
        <translation>Cause : %s</translation>
    </message>
    <message>
        <source>this is not a regular file (a device, a named pipe or a socket)</source>
        <comment>FileNotRegular</comment>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique, un tube nommé ou un socket)</translation>
    </message>
    <message>
        <source>the file holds %s bytes, far more than any VESKARO file (at most %s bytes are read)</source>
        <comment>FileTooLarge</comment>
        <translation>le fichier contient %s octets, bien plus que tout fichier VESKARO (au plus %s octets sont lus)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>FileReadOnly</comment>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is not a text file</source>
        <comment>FileNotText</comment>
        <translation>le fichier n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>a value holds a line break, which the file cannot keep</source>
        <comment>FileLineBreak</comment>
        <translation>une valeur contient un saut de ligne, que le fichier ne peut pas conserver</translation>
    </message>
    <message>
        <source>The name of the file %s holds a line break, which a session file cannot keep<byte value="xd"/>The session was not saved: give the file a name without a line break and open it again</source>
        <comment>SesNameLineBreak</comment>
        <translation>Le nom du fichier %s contient un saut de ligne, qu&apos;un fichier de session ne peut pas conserver<byte value="xd"/>La session n&apos;a pas été enregistrée : donnez au fichier un nom sans saut de ligne et ouvrez-le à nouveau</translation>
    </message>
    <message>
        <source>Line %s holds more than %s values: far more than any climate record</source>
        <comment>ImportTooManyColumns</comment>
        <translation>La ligne %s contient plus de %s valeurs : bien plus que tout relevé climatique</translation>
    </message>
    <message>
        <source>Line %s: the file holds more than %s rows, far more than any climate record</source>
        <comment>ImportTooManyRows</comment>
        <translation>Ligne %s : le fichier contient plus de %s lignes, bien plus que tout relevé climatique</translation>
    </message>
    <message>
        <source>%s was not opened<byte value="xd"/>The command line opens climate/ETo, rain, crop, soil, cropping pattern and session files</source>
        <comment>GuiCommandLineNotData</comment>
        <translation>%s n&apos;a pas été ouvert<byte value="xd"/>La ligne de commande ouvre les fichiers de climat/ETo, de pluie, de culture, de sol, d&apos;assolement et de session</translation>
    </message>
    <message>
        <source>%s was not opened<byte value="xd"/>A schedule file belongs to a crop and a soil: open them or their session, then open the schedule file in the schedule window</source>
        <comment>GuiCommandLineSchedule</comment>
        <translation>%s n&apos;a pas été ouvert<byte value="xd"/>Un fichier de calendrier appartient à une culture et à un sol : ouvrez-les ou leur session, puis ouvrez le fichier de calendrier dans la fenêtre du calendrier d&apos;irrigation</translation>
    </message>
    <message>
        <source>Export table as CSV...</source>
        <comment>GuiExportCsv</comment>
        <translation>Exporter le tableau en CSV...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <comment>GuiCsvFilter</comment>
        <translation>Fichiers CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Picture size</source>
        <comment>GuiPictureSize</comment>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <comment>GuiPictureWidth</comment>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Height (pixels)</source>
        <comment>GuiPictureHeight</comment>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <source>Option %s in file %s is out of range: its default value is used</source>
        <comment>SesOptionDefault</comment>
        <translation>L&apos;option %s du fichier %s est hors limites : sa valeur par défaut est utilisée</translation>
    </message>
    <message>
        <source>Library file %s is skipped: %s</source>
        <comment>LibraryFileSkipped</comment>
        <translation>Le fichier de bibliothèque %s est ignoré : %s</translation>
    </message>
    <message>
        <source>Library file %s, line %s: %s; the entry is skipped</source>
        <comment>LibraryEntrySkipped</comment>
        <translation>Fichier de bibliothèque %s, ligne %s : %s ; l&apos;entrée est ignorée</translation>
    </message>
    <message>
        <source>The library holds no entry %s</source>
        <comment>LibraryNoEntry</comment>
        <translation>La bibliothèque ne contient aucune entrée %s</translation>
    </message>
    <message>
        <source>The library entry %s leaves these values to be filled in: %s</source>
        <comment>LibraryEntryIncomplete</comment>
        <translation>L&apos;entrée de bibliothèque %s laisse ces valeurs à compléter : %s</translation>
    </message>
    <message>
        <source>the command library needs crops, soils or write</source>
        <comment>CliLibraryNeedsWhat</comment>
        <translation>la commande library requiert crops, soils ou write</translation>
    </message>
    <message>
        <source>library write needs an entry name and a file</source>
        <comment>CliLibraryWriteNeeds</comment>
        <translation>library write requiert un nom d&apos;entrée et un fichier</translation>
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
        <translation>veskaro-cli : planification de l&apos;irrigation en ligne de commande, sur les fichiers de données du programme de bureau.

Commandes :
  veskaro-cli eto      FICHIER_CLIMAT [options communes]
  veskaro-cli rain     FICHIER_PLUIE [options communes]
  veskaro-cli cwr      (--session SES | --climate F --rain F --crop F --planting JJ/MM [--soil F]) [options communes]
  veskaro-cli schedule (--session SES | --climate F --rain F --crop F --soil F --planting JJ/MM)
                       [--events SCH] [--table irrigation|daily] [options communes]
  veskaro-cli scheme   (--session SES | --climate F --rain F --pattern PAT [--soil F]) [options communes]
  veskaro-cli library  crops|soils [MOTS] [--format text|csv|json]
  veskaro-cli library  write ENTRÉE FICHIER
  veskaro-cli batch    MANIFESTE [--format csv|json] [--jobs N] [--quiet]
  veskaro-cli sweep    (--session SES | --climate F --rain F --crop F [--soil F]) --from JJ/MM --to JJ/MM
                       [--step JOURS] [--format csv|json] [--jobs N] [--quiet]
  veskaro-cli --help | --version

Options communes :
  --format text|csv|json  text (par défaut) : le rapport de la fenêtre ; csv : son tableau ; json : les valeurs
  --settings FICHIER      le fichier de paramètres à utiliser (sans lui, les valeurs par défaut intégrées)
  --session SES           les fichiers de données, la date de plantation et les options d&apos;un fichier de session

Options de données (au lieu de --session) :
  --climate F             un fichier climat/ETo : .PEM .PEC .PED (Penman-Monteith), .PMM .PMC .PMD (mesurée), ancien .PEN
  --rain F                un fichier de pluie : .CRM .CRC .CRD, ancien .CLI
  --crop F                un fichier de culture (.CRO), culture sèche ou riz ; library:NOM une entrée de la bibliothèque
  --soil F                un fichier de sol (.SOI) : requis par schedule, ainsi que par cwr et scheme pour le riz ;
                          library:NOM une entrée de la bibliothèque
  --pattern PAT           un fichier d&apos;assolement (.PAT)
  --planting JJ/MM        la date de plantation, telle que saisie dans la fenêtre de culture

Options de calendrier :
  --events SCH            un fichier de calendrier dont le calendrier rejoue les irrigations
  --table irrigation|daily  text et csv : les jours d&apos;irrigation (par défaut) ou tous les jours

Lots et balayage :
  batch exécute chaque ligne d&apos;un manifeste CSV (colonnes name, session, climate, rain, crop, soil, pattern,
  planting, settings, events, options) sur --jobs processus et imprime une ligne de résultats par cas.
  sweep calcule la culture pour chaque date de plantation de --from à --to tous les --step jours et marque
  la date qui demande le moins d&apos;eau.

Codes de sortie : 0 terminé, 1 les données n&apos;ont pas pu être utilisées, 2 ligne de commande erronée.
Les messages sont écrits sur la sortie d&apos;erreur standard, en lignes &quot;error: &quot;, &quot;warning: &quot; et &quot;info: &quot;. Aucun fichier n&apos;est écrit, sauf par library write.

Exemples :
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
        <translation>Ajouté à votre bibliothèque sous le nom %s</translation>
    </message>
    <message>
        <source>Cannot add to your library: %s</source>
        <comment>LibraryAddError</comment>
        <translation>Impossible d&apos;ajouter à votre bibliothèque : %s</translation>
    </message>
    <message>
        <source>From library...</source>
        <comment>GuiFromLibrary</comment>
        <translation>Depuis la bibliothèque...</translation>
    </message>
    <message>
        <source>Soil from library...</source>
        <comment>GuiSoilFromLibrary</comment>
        <translation>Sol depuis la bibliothèque...</translation>
    </message>
    <message>
        <source>Crop library</source>
        <comment>GuiCropLibrary</comment>
        <translation>Bibliothèque de cultures</translation>
    </message>
    <message>
        <source>Soil library</source>
        <comment>GuiSoilLibrary</comment>
        <translation>Bibliothèque de sols</translation>
    </message>
    <message>
        <source>Search:</source>
        <comment>GuiLibrarySearch</comment>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>GuiLibrarySource</comment>
        <translation>Source</translation>
    </message>
    <message>
        <source>To be filled in</source>
        <comment>GuiLibraryToFill</comment>
        <translation>À compléter</translation>
    </message>
    <message>
        <source>Add to my library</source>
        <comment>GuiAddToLibrary</comment>
        <translation>Ajouter à ma bibliothèque</translation>
    </message>
    <message>
        <source>--jobs must be a number of workers from 1 to 1024, not %s</source>
        <comment>CliBadJobs</comment>
        <translation>--jobs doit être un nombre de processus de 1 à 1024, pas %s</translation>
    </message>
    <message>
        <source>--step must be a number of days from 1 to 365, not %s</source>
        <comment>CliBadStep</comment>
        <translation>--step doit être un nombre de jours de 1 à 365, pas %s</translation>
    </message>
    <message>
        <source>the manifest %s is larger than 64 MB</source>
        <comment>BatchManifestTooLarge</comment>
        <translation>le manifeste %s dépasse 64 Mo</translation>
    </message>
    <message>
        <source>cannot read the manifest %s</source>
        <comment>BatchManifestUnreadable</comment>
        <translation>impossible de lire le manifeste %s</translation>
    </message>
    <message>
        <source>the manifest %s has no header row</source>
        <comment>BatchNoHeader</comment>
        <translation>le manifeste %s n&apos;a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>line %s: unknown or repeated column &quot;%s&quot;</source>
        <comment>BatchUnknownColumn</comment>
        <translation>ligne %s : colonne inconnue ou répétée &quot;%s&quot;</translation>
    </message>
    <message>
        <source>line %s: the header has no column &quot;name&quot;</source>
        <comment>BatchNoNameColumn</comment>
        <translation>ligne %s : l&apos;en-tête n&apos;a pas de colonne &quot;name&quot;</translation>
    </message>
    <message>
        <source>line %s: more fields than the header names</source>
        <comment>BatchExtraFields</comment>
        <translation>ligne %s : plus de champs que l&apos;en-tête n&apos;en nomme</translation>
    </message>
    <message>
        <source>a session goes with no climate, rain, crop, soil or pattern file</source>
        <comment>BatchSessionWithFiles</comment>
        <translation>une session ne va avec aucun fichier de climat, de pluie, de culture, de sol ou d&apos;assolement</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a planting date (dd/mm)</source>
        <comment>BatchBadPlanting</comment>
        <translation>&quot;%s&quot; n&apos;est pas une date de plantation (jj/mm)</translation>
    </message>
    <message>
        <source>unknown option &quot;%s&quot;</source>
        <comment>BatchUnknownOption</comment>
        <translation>option inconnue &quot;%s&quot;</translation>
    </message>
    <message>
        <source>nothing to compute: no crop with climate and rain, no pattern</source>
        <comment>BatchNothingToCompute</comment>
        <translation>rien à calculer : ni culture avec climat et pluie, ni assolement</translation>
    </message>
</context>
</TS>
